import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.EOFException;
import java.io.File;
import java.io.FileDescriptor;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.io.PrintStream;
import java.nio.charset.Charset;
import java.util.ArrayList;
import java.util.List;
import javax.tools.JavaCompiler;
import javax.tools.ToolProvider;

/**
 * Orvane's compile service: javac kept ready in a running JVM. It is started in the folder of
 * the compiles it serves, reads requests from its standard input and answers on the standard
 * output it found at its start; during a compile System.out and System.err write into the
 * capture, so nothing that javac runs can write into a reply.
 *
 * Every number is a big-endian 32-bit integer. Once it has found javac, the service writes the
 * four bytes "OCS1"; the first request may come before them. A request is the count of arguments, then each argument as its length and its bytes
 * (the argument vector javac's launcher would get, without argument 0). The answer is javac's
 * exit code, the length of its output and the output's bytes, in the charset javac's launcher
 * writes. The service ends at the end of its input, or after IDLE_MILLIS without a request.
 */
public final class CompileService implements Runnable {
  static final byte[] READY = {'O', 'C', 'S', '1'};
  static final long IDLE_MILLIS = 15L * 60 * 1000;
  static final long COLLECT_AFTER_MILLIS = 2000;
  static final long WATCH_MILLIS = 1000;

  private static final Object clock = new Object();
  private static long lastRequest = System.currentTimeMillis();
  private static boolean busy;

  public static void main(String[] args) throws IOException {
    InputStream requests = new FileInputStream(FileDescriptor.in);
    OutputStream replies = new FileOutputStream(FileDescriptor.out);
    PrintStream quietOut = new PrintStream(new ByteArrayOutputStream());
    JavaCompiler javac = ToolProvider.getSystemJavaCompiler();
    if (javac == null) System.exit(2);
    System.setIn(new ByteArrayInputStream(new byte[0]));
    System.setOut(quietOut);
    DataInputStream in = new DataInputStream(requests);
    DataOutputStream out = new DataOutputStream(replies);
    out.write(READY);
    out.flush();
    // A request that waits already is served first: a throwaway compile would only delay it.
    if (requests.available() == 0) warmUp(javac);
    startIdleWatch();
    Charset argumentCharset = charsetOr(System.getProperty("sun.jnu.encoding"), Charset.defaultCharset());
    while (true) {
      String[] arguments;
      try {
        arguments = readRequest(in, argumentCharset);
      } catch (EOFException end) {
        return;
      }
      synchronized (clock) {
        busy = true;
      }
      ByteArrayOutputStream capture = new ByteArrayOutputStream();
      int exitCode = compile(javac, arguments, capture);
      byte[] output = launcherBytes(capture.toByteArray());
      out.writeInt(exitCode);
      out.writeInt(output.length);
      out.write(output);
      out.flush();
      synchronized (clock) {
        busy = false;
        lastRequest = System.currentTimeMillis();
      }
    }
  }

  static String[] readRequest(DataInputStream in, Charset charset) throws IOException {
    int count = in.readInt();
    if (count < 0) throw new EOFException();
    String[] arguments = new String[count];
    for (int i = 0; i < count; ++i) {
      int length = in.readInt();
      if (length < 0) throw new EOFException();
      byte[] bytes = new byte[length];
      in.readFully(bytes);
      arguments[i] = new String(bytes, charset);
    }
    return arguments;
  }

  // One compile as javac's launcher would run it in this folder with this environment.
  static int compile(JavaCompiler javac, String[] arguments, ByteArrayOutputStream capture) {
    PrintStream out = System.out;
    PrintStream err = System.err;
    PrintStream captured = new PrintStream(capture, true);
    System.setOut(captured);
    System.setErr(captured);
    try {
      String classpath = System.getenv("CLASSPATH");
      System.setProperty("env.class.path", classpath == null ? "." : expandClasspath(classpath));
      System.setProperty("application.home", jdkFolder());
      return javac.run(null, capture, capture, expandClasspathOptions(arguments));
    } catch (RuntimeException | Error failure) {
      failure.printStackTrace(captured);
      return 4;
    } finally {
      captured.flush();
      System.setOut(out);
      System.setErr(err);
    }
  }

  // The class path options' values with their "*" entries expanded, as the launcher does.
  static String[] expandClasspathOptions(String[] arguments) {
    String[] expanded = arguments.clone();
    for (int i = 0; i < expanded.length; ++i) {
      String argument = expanded[i];
      if ((argument.equals("-cp") || argument.equals("-classpath") || argument.equals("--class-path"))
          && i + 1 < expanded.length) {
        expanded[i + 1] = expandClasspath(expanded[i + 1]);
        ++i;
      } else if (argument.startsWith("--class-path=")) {
        expanded[i] = "--class-path=" + expandClasspath(argument.substring("--class-path=".length()));
      }
    }
    return expanded;
  }

  // An entry "*" or ending in "/*" stands for the .jar files of its folder, in the folder's own
  // order; without any, it stands for nothing.
  static String expandClasspath(String classpath) {
    if (classpath.indexOf('*') < 0) return classpath;
    StringBuilder result = new StringBuilder();
    for (String entry : classpath.split(File.pathSeparator, -1)) {
      List<String> entries = new ArrayList<String>();
      if (entry.equals("*") || entry.endsWith(File.separator + "*")) {
        String folder = entry.substring(0, entry.length() - 1);
        String[] names = new File(folder.isEmpty() ? "." : folder).list();
        if (names != null)
          for (String name : names)
            if (name.toLowerCase(java.util.Locale.ROOT).endsWith(".jar")) entries.add(folder + name);
      } else {
        entries.add(entry);
      }
      for (String item : entries) {
        if (result.length() > 0) result.append(File.pathSeparatorChar);
        result.append(item);
      }
    }
    return result.toString();
  }

  static String jdkFolder() {
    File home = new File(System.getProperty("java.home"));
    if (home.getName().equals("jre") && home.getParentFile() != null) return home.getParent();
    return home.getPath();
  }

  // javac's launcher writes in the charset of its standard error from JDK 18 on, before that in
  // the default charset; javac in this JVM wrote in the default charset.
  static byte[] launcherBytes(byte[] output) {
    Charset written = Charset.defaultCharset();
    Charset wanted = charsetOr(System.getProperty("stderr.encoding"), written);
    if (wanted.equals(written)) return output;
    return new String(output, written).getBytes(wanted);
  }

  static Charset charsetOr(String name, Charset fallback) {
    if (name == null) return fallback;
    try {
      return Charset.forName(name);
    } catch (RuntimeException unknown) {
      return fallback;
    }
  }

  // The first compile in a fresh JVM is slow; this one is thrown away.
  static void warmUp(JavaCompiler javac) {
    File folder = null;
    try {
      folder = File.createTempFile("orvane-warm", "");
      if (!folder.delete() || !folder.mkdir()) return;
      File source = new File(folder, "Warm.java");
      FileOutputStream file = new FileOutputStream(source);
      try {
        file.write("class Warm { java.util.List<String> names = new java.util.ArrayList<String>(); }\n".getBytes("US-ASCII"));
      } finally {
        file.close();
      }
      compile(javac, new String[] {"-d", folder.getPath(), "-proc:none", source.getPath()}, new ByteArrayOutputStream());
    } catch (IOException ignored) {
      // Only slower.
    } finally {
      if (folder != null) {
        File[] files = folder.listFiles();
        if (files != null)
          for (File file : files) file.delete();
        folder.delete();
      }
    }
  }

  static void startIdleWatch() {
    Thread watch = new Thread(new CompileService(), "idle end");
    watch.setDaemon(true);
    watch.start();
  }

  // The idle watch: a while after the last answer the heap is collected once, so that the JVM
  // gives back what the compile no longer needs; after IDLE_MILLIS the service ends.
  public void run() {
    long collectedAfter = -1;
    while (true) {
      try {
        Thread.sleep(WATCH_MILLIS);
      } catch (InterruptedException ignored) {
        // Checked again below.
      }
      long idle;
      long request;
      synchronized (clock) {
        idle = busy ? 0 : System.currentTimeMillis() - lastRequest;
        request = lastRequest;
        if (idle >= IDLE_MILLIS) Runtime.getRuntime().halt(0);
      }
      if (idle >= COLLECT_AFTER_MILLIS && collectedAfter != request) {
        collectedAfter = request;
        System.gc();
      }
    }
  }
}
