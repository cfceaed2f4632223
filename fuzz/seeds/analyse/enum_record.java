enum E implements I { A { void f() {} }, B; public static void main(String[] x) {} }
record R(int x, List<? extends Foo> y) implements Comparable<R> { R { } }
@Target({TYPE}) public @interface X { int v() default 1; }
