// Takes a unique file as another running copy would: prints its path, holds it until its input
// ends, then lets it go (which deletes it).
// Arguments: folder prefix length extension.
#include "clsFicheroUnico.h"

#include <QString>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    eg41::clsFicheroUnico file;
    const QString path = file.strCrear(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
        static_cast<std::int16_t>(std::stoi(argv[3])), QString::fromLocal8Bit(argv[4]));
    std::cout << path.toStdString() << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) { }
    return path.isEmpty() ? 1 : 0;
}
