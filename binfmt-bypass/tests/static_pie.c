/* A static-pie program: PT_DYNAMIC for its own relocations, but no PT_INTERP. */
int main(void) {
    return 0;
}
