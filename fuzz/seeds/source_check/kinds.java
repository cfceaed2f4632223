public record R(int x) {}
@SuppressWarnings({"x"}) public enum E { A }
