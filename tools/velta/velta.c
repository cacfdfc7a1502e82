/* VELTA: the automatic-backup program the main program starts, and waits for, at every start, with
 * the full path of the program INI. The backup itself is VELTA_COPIA, beside this program's own
 * file, which is run in its place (same process, same arguments) unless the INI cannot ask for one:
 * a snapshot is made only when [VELTA] Activa is "S", so an INI that does not hold the name
 * "Activa" at all (in any case) needs nothing done. This program is linked statically with the C
 * library alone, so that such a start costs the main program next to nothing. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <unistd.h>

/* Whether the file may name the key "Activa": any failure to read it says yes. */
static int puedePedirCopia(const char* ini)
{
    enum { kMaximo = 1 << 20 };
    FILE* f = fopen(ini, "rb");
    if (!f)
        return 1;
    char* texto = malloc(kMaximo + 1);
    if (!texto) {
        fclose(f);
        return 1;
    }
    const size_t leidos = fread(texto, 1, kMaximo + 1, f);
    const int error = ferror(f);
    fclose(f);
    int puede = error || leidos > kMaximo;
    for (size_t i = 0; !puede && i + 6 <= leidos; ++i)
        puede = strncasecmp(texto + i, "activa", 6) == 0;
    free(texto);
    return puede;
}

int main(int argc, char** argv)
{
    if (argc < 2 || !puedePedirCopia(argv[1]))
        return 0;
    /* VELTA_COPIA beside the file this program runs from (links to it included). */
    char ruta[4096];
    ssize_t n = readlink("/proc/self/exe", ruta, sizeof ruta - 32);
    if (n <= 0) {
        const char* barra = strrchr(argv[0], '/');
        n = barra ? barra - argv[0] + 1 : 0;
        if ((size_t)n >= sizeof ruta - 32)
            return 1;
        memcpy(ruta, argv[0], (size_t)n);
    }
    ruta[n] = '\0';
    char* barra = strrchr(ruta, '/');
    const size_t carpeta = barra ? (size_t)(barra - ruta + 1) : 0;
    strcpy(ruta + carpeta, "VELTA_COPIA");
    argv[0] = ruta;
    execv(ruta, argv);
    fprintf(stderr, "VELTA: no se puede ejecutar %s\n", ruta);
    return 1;
}
