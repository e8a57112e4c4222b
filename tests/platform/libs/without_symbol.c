/* A tiny library that lacks the entry the loader tests look for. */
__attribute__((visibility("default"))) int zel_test_other(void)
{
    return 7;
}
