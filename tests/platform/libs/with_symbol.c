/* A tiny library that exports the entry the loader tests bind. */
__attribute__((visibility("default"))) int zel_test_answer(void)
{
    return 42;
}
