class A {}
;
}
