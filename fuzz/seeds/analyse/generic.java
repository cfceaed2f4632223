package a.b;
import java.util.*;
/** doc */
@SuppressWarnings({"unchecked"})
public class Box<T extends Comparable<T>> extends Base implements Map<K, V>, Cloneable {
  char c = '\033';
  String s = """
    { "x" }
    """;
  public static void main(String[] a) { if (x) { } }
}
interface I extends J, K {}
