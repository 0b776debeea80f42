// The floor for start-up figures: a C++ program, built and linked as the suite's programs are,
// that ends at once.
int main() { return 0; }
