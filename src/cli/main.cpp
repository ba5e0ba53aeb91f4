#include <iostream>

int main() {
    std::cout << "oskel-cli\n";
    return 0;
}
