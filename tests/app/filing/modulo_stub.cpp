// A stand-in for the print-module program in the filing driver's tests. It reads the parameter
// file given as its one argument and does what the environment asks:
//   STUB_COPIA_PARAMETROS  copy the parameter file there (to look at it after the run)
//   STUB_MODOS             write there the permission bits (octal) of the parameter, data and
//                          error files, one per line
//   STUB_ERRORES           write this text to the error file (FICHEROERRORES); "-" deletes it
//   STUB_INTERNET          write this text to the online filing file (FICHEROINTERNET)
//   STUB_DORMIR_MS         sleep this long first
//   STUB_ABORTAR           "1": end by a crash
//   STUB_SALIDA            exit code (0 by default)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <sys/stat.h>

namespace {

std::string entorno(const char* nombre)
{
    const char* v = std::getenv(nombre);
    return v ? std::string(v) : std::string();
}

// The value of a key of the parameter file (lines KEY=value, CR LF).
std::string valor(const std::string& texto, const std::string& clave)
{
    std::istringstream in(texto);
    std::string linea;
    while (std::getline(in, linea)) {
        if (!linea.empty() && linea.back() == '\r')
            linea.pop_back();
        if (linea.rfind(clave + "=", 0) == 0)
            return linea.substr(clave.size() + 1);
    }
    return {};
}

void escribir(const std::string& ruta, const std::string& texto)
{
    std::ofstream out(ruta, std::ios::binary | std::ios::trunc);
    out << texto;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 3;
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string parametros = buffer.str();

    if (const std::string ms = entorno("STUB_DORMIR_MS"); !ms.empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(ms)));
    if (const std::string copia = entorno("STUB_COPIA_PARAMETROS"); !copia.empty())
        escribir(copia, parametros);
    const std::string errores = valor(parametros, "FICHEROERRORES");
    if (const std::string modos = entorno("STUB_MODOS"); !modos.empty()) {
        std::ostringstream out;
        for (const std::string& ruta : { std::string(argv[1]), valor(parametros, "FICHERODATOS"), errores }) {
            struct stat st {};
            out << std::oct << (::stat(ruta.c_str(), &st) == 0 ? (st.st_mode & 0777) : 01000) << "\n";
        }
        escribir(modos, out.str());
    }
    if (const char* texto = std::getenv("STUB_ERRORES")) {
        if (std::string(texto) == "-")
            std::remove(errores.c_str());
        else
            escribir(errores, texto);
    }
    const std::string internet = valor(parametros, "FICHEROINTERNET");
    if (const char* texto = std::getenv("STUB_INTERNET"); texto && !internet.empty())
        escribir(internet, texto);
    if (entorno("STUB_ABORTAR") == "1")
        std::abort();
    const std::string salida = entorno("STUB_SALIDA");
    return salida.empty() ? 0 : std::stoi(salida);
}
