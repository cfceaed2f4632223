// line
class M { public static void main(String[] a) {} }
class N { public static void main(String[] a) {} }
/* open