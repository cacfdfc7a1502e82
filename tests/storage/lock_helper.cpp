// Holds a database open from a second process: "storage_lock_helper <db> shared|exclusive".
// Prints "OPEN" or "ERR <number>", then keeps the database open until its input closes.
#include "DaoDatabase.h"

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const bool exclusive = std::string(argv[2]) == "exclusive";
    dao::DatabasePtr db;
    try {
        db = dao::Database::open(path, exclusive, false);
        std::cout << "OPEN" << std::endl;
    } catch (const vb::Error& e) {
        std::cout << "ERR " << e.number() << std::endl;
        return 1;
    }
    std::string line;
    std::getline(std::cin, line);
    db->close();
    return 0;
}
