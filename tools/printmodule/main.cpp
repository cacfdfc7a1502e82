// kvm34710: the print module, started by the filing run with the parameter file's path.
#include "ModuloImpresion.h"
#include "SuperficieImpresora.h"

#include "QtMessageBoxHandler.h"
#include "platform/MsgBox.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A run touches each of its large buffers (the data file's lines, the filing file, its envelope)
// once: in huge pages that is a small fraction of the page faults, which cost more than the work
// itself. The system gives huge pages only to memory that asks for them, and the allocator asks
// only when its setting says so; it reads its settings when a program starts, so the module
// starts itself again once with the setting added. Nothing else changes: any failure here and
// the run goes on as it is.
void conPaginasGrandes(char** argv)
{
    constexpr const char* kAjuste = "glibc.malloc.hugetlb=1";
    const char* actual = std::getenv("GLIBC_TUNABLES");
    if (actual && std::strstr(actual, "glibc.malloc.hugetlb"))
        return;
    std::string modo;
    std::getline(std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"), modo);
    if (modo.find("[madvise]") == std::string::npos)
        return;
    const std::string valor = actual && *actual ? std::string(actual) + ':' + kAjuste : std::string(kAjuste);
    if (::setenv("GLIBC_TUNABLES", valor.c_str(), 1) == 0)
        ::execv("/proc/self/exe", argv);
}

} // namespace

int main(int argc, char** argv)
{
    conPaginasGrandes(argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kvm34710"));
    platform::setMessageBoxHandler(std::make_shared<platform::QtMessageBoxHandler>());
    QStringList argumentos = QApplication::arguments();
    argumentos.removeFirst();
    const int salida = kvm::Ejecutar(argumentos, kvm::entornoPorDefecto());
    // Everything the run leaves is written and closed by now; the printer surface is released as
    // at a normal end (a document still open is finished). The rest of an orderly end (windows,
    // fonts, plugins, libraries) leaves nothing behind and is not waited for.
    giix::EstablecerSuperficieImpresora(nullptr);
    std::fflush(nullptr);
    ::_exit(salida);
}
