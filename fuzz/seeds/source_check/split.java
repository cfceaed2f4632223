package p;
import a.b;
public class A<T> { String s = "}"; }
public interface B {}
class C {}
