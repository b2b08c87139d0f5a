// Placeholder entry until the game core lands.
int main() { return 0; }
