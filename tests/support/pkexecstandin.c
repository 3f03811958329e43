/* A stand-in for pkexec in tests: it runs the program as root with the environment pkexec leaves
 * (SHELL, LANG, LC_*, TERM and COLORTERM kept; PATH, HOME, USER, LOGNAME set; PKEXEC_UID the
 * caller's real uid). Installed setuid root by the PkexecStandIn fixture, so that a caller
 * running as another user gets root as through pkexec. Configured by "pkexec.conf" beside it:
 * log=<file> (each call's arguments, one line), netns=<name> (run inside that namespace),
 * path=<PATH for the program>, refuse=1 (answer as a refused authorisation, exit 126). */
#define _GNU_SOURCE
#include <grp.h>
#include <limits.h>
#include <libgen.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static char confLog[PATH_MAX], confNetns[256], confPath[4096];
static int confRefuse;

static void copyValue(char *to, size_t size, const char *from)
{
    size_t n = strlen(from);
    if (n >= size)
        n = size - 1;
    memcpy(to, from, n);
    to[n] = '\0';
}

static void readConf(void)
{
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return;
    self[n] = '\0';
    char conf[PATH_MAX + 16];
    snprintf(conf, sizeof conf, "%s/pkexec.conf", dirname(self));
    FILE *f = fopen(conf, "r");
    if (!f)
        return;
    char line[4200];
    while (fgets(line, sizeof line, f)) {
        line[strcspn(line, "\n")] = '\0';
        if (!strncmp(line, "log=", 4))
            copyValue(confLog, sizeof confLog, line + 4);
        else if (!strncmp(line, "netns=", 6))
            copyValue(confNetns, sizeof confNetns, line + 6);
        else if (!strncmp(line, "path=", 5))
            copyValue(confPath, sizeof confPath, line + 5);
        else if (!strcmp(line, "refuse=1"))
            confRefuse = 1;
    }
    fclose(f);
}

static int kept(const char *entry)
{
    static const char *const names[] = {"SHELL=", "LANG=", "TERM=", "COLORTERM=", NULL};
    for (int i = 0; names[i]; ++i)
        if (!strncmp(entry, names[i], strlen(names[i])))
            return 1;
    return !strncmp(entry, "LC_", 3);
}

int main(int argc, char **argv)
{
    extern char **environ;
    const uid_t caller = getuid();
    readConf();
    if (confLog[0]) {
        FILE *log = fopen(confLog, "a");
        for (int i = 1; log && i < argc; ++i)
            fprintf(log, "%s%s", argv[i], i + 1 < argc ? " " : "\n");
        if (log)
            fclose(log);
    }
    if (confRefuse)
        return 126;
    if (argc < 2 || geteuid() != 0) {
        fprintf(stderr, "pkexec stand-in: needs a program and setuid root\n");
        return 127;
    }
    if (setgroups(0, NULL) != 0 || setresgid(0, 0, 0) != 0 || setresuid(0, 0, 0) != 0)
        return 127;

    char *keep[64];
    int count = 0;
    for (char **e = environ; *e && count < 60; ++e)
        if (kept(*e))
            keep[count++] = strdup(*e);
    clearenv();
    for (int i = 0; i < count; ++i)
        putenv(keep[i]);
    char uid[32];
    snprintf(uid, sizeof uid, "%u", (unsigned)caller);
    setenv("PKEXEC_UID", uid, 1);
    setenv("PATH", confPath[0] ? confPath : "/usr/sbin:/usr/bin:/sbin:/bin", 1);
    setenv("HOME", "/root", 1);
    setenv("USER", "root", 1);
    setenv("LOGNAME", "root", 1);

    if (confNetns[0]) {
        char **args = calloc((size_t)argc + 5, sizeof *args);
        args[0] = "ip";
        args[1] = "netns";
        args[2] = "exec";
        args[3] = confNetns;
        for (int i = 1; i < argc; ++i)
            args[3 + i] = argv[i];
        execvp("ip", args);
    } else {
        execvp(argv[1], argv + 1);
    }
    perror("pkexec stand-in: exec");
    return 127;
}
