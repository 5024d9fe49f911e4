#include <cstdio>
int main() { std::puts("otpusk"); return 0; }
