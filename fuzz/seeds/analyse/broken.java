class A extends B {}
class B extends A {}
}
class C { char d = 'ab'; }
