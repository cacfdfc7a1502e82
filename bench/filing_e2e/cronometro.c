/* The filing benchmark's watch on the print module: runs the program $CRONOMETRO_PROGRAMA with this
 * program's arguments and appends when it started and ended (seconds since the epoch, one line) to
 * the file $CRONOMETRO_NOTAS; exits with the program's own code. A C program linked with the C
 * library alone, so that the watch adds well under a millisecond to each run it times (a shell
 * script and two date commands cost several). */
#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>

extern char** environ;

static double ahora(void)
{
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

int main(int argc, char** argv)
{
    const char* programa = getenv("CRONOMETRO_PROGRAMA");
    const char* notas = getenv("CRONOMETRO_NOTAS");
    if (argc < 1 || !programa || !notas)
        return 127;
    argv[0] = (char*)programa;
    const double inicio = ahora();
    pid_t pid = 0;
    if (posix_spawn(&pid, programa, NULL, NULL, argv, environ) != 0)
        return 127;
    int estado = 0;
    while (waitpid(pid, &estado, 0) < 0)
        if (errno != EINTR)
            return 127;
    const double fin = ahora();
    FILE* f = fopen(notas, "a");
    if (f) {
        fprintf(f, "%.6f %.6f\n", inicio, fin);
        fclose(f);
    }
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
}
