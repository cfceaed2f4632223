/*
 * Holds the texts of the built-in templates for new files and the table that offers them. The
 * texts carry %FILENAME% wherever the new file's base name belongs; NewSourcefileDlg copies the
 * chosen one and fills the name in before writing.
 */
#include "authoring/FileTemplate.h"

namespace {

// For Hello.java the class line becomes "class Hello {".
const char* const javaMainprogram =
    "\nclass %FILENAME% {\n"
    "    public static void main(String[] args) {\n"
    "        // TODO: Add your program logic here.\n"
    "    }\n"
    "}\n";

// Java wants a public class in a file of the same name, which holds because the placeholder
// becomes the target's base name.
const char* const applet =
    "\nimport java.applet.*;\n"
    "\n"
    "public class %FILENAME% extends Applet\n"
    "{\n"
    "    public void init() {\n"
    "      // TODO: Add initialization code here\n"
    "    }\n"
    "\n"
    "    public void start() {\n"
    "      // TODO: Add your applet start logic here\n"
    "    }\n"
    "\n"
    "    public void stop() {\n"
    "      // TODO: Add your applet stop logic here\n"
    "    }\n"
    "\n"
    "    public void destroy() {\n"
    "      // TODO: Add your cleanup code here\n"
    "    }\n"
    "}\n";

// "\\n" stays a Java string escape in the written file.
const char* const httpServlet =
    "\nimport java.io.*;\n"
    "import java.util.*;\n"
    "import javax.servlet.*;\n"
    "import javax.servlet.http.*;\n"
    "\n"
    "public class %FILENAME% extends HttpServlet\n"
    "{\n"
    "    public void doGet (HttpServletRequest  request,\n"
    "                       HttpServletResponse response)\n"
    "      throws ServletException, IOException\n"
    "    {\n"
    "      PrintWriter  out;\n"
    "      String       title = \"%FILENAME%\";\n"
    "\n"
    "      response.setContentType(\"text/html\");\n"
    "      out = response.getWriter();\n"
    "\n"
    "      out.println(\"<HTML>\\n<HEAD><TITLE>\" + title + \"</TITLE></HEAD>\\n<BODY>\");\n"
    "\n"
    "      // TODO: Add program logic to create HTML output\n"
    "\n"
    "      out.println(\"</BODY>\\n</HTML>\");\n"
    "      out.close();\n"
    "    }\n"
    "}\n";

// Without a final line end.
const char* const htmlFile =
    "<html>\n"
    "<head>\n"
    "<title>%FILENAME%</title>\n"
    "</head>\n"
    "<body>\n"
    "<h1>%FILENAME%</h1>\n"
    "<hr>\n"
    "<applet code=%FILENAME%.class width=120 height=120>\n"
    "\talt=\"Your browser understands the &lt;APPLET&gt; tag but isn't running the applet, for some reason.\"\n"
    "\tYour browser is completely ignoring the &lt;APPLET&gt; tag!\n"
    "</applet>\n"
    "<hr>\n"
    "</body>\n"
    "</html>";

// The static import lets the test call assertEquals without a class name. The sample assertion
// holds, 2 being 1 + 1, so the untouched class passes once JUnit Jupiter is on the class path.
const char* const junitTestClass =
    "\nimport org.junit.jupiter.api.*;\n"
    "import static org.junit.jupiter.api.Assertions.*;\n"
    "\n"
    "class %FILENAME% {\n"
    "    @Test\n"
    "    void firstTest() {\n"
    "        // TODO: Test your code here.\n"
    "        assertEquals(2, 1 + 1);\n"
    "    }\n"
    "}\n";

// Position and kind part ways at the end: the JUnit entry sits at index 5 but has kind 6, as 5 is
// UserFile. Tell entries apart by kind, not by index.
const FileTemplate builtInTemplates[] = {
    {"Blank file", FileTemplate::Blank, ""},
    {"Java mainprogram", FileTemplate::JavaMainprogram, javaMainprogram},
    {"Applet", FileTemplate::Applet, applet},
    {"Http servlet", FileTemplate::HttpServlet, httpServlet},
    {".html file", FileTemplate::HtmlFile, htmlFile},
    {"JUnit test class", FileTemplate::JUnitTestClass, junitTestClass},
};

}  // namespace

// The span refers to the static table, so callers need no copy of their own.
std::span<const FileTemplate> FileTemplate::builtIns() { return builtInTemplates; }
