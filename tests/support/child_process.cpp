/* child_process.cpp - this test program run again as a child process for one test. */
#include "support/child_process.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

pid_t StartChildTest(const std::string &test, const std::string &role, const std::vector<std::string> &env,
                     const std::vector<std::string> &wrapper)
{
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return -1;
    self[n] = '\0';
    std::vector<std::string> args = wrapper;
    args.push_back(self);
    args.push_back("--gtest_filter=" + test);
    /* the parent's environment, less what the child gets anew */
    std::vector<std::string> names = {"QV_CHILD_ROLE="};
    for (const std::string &v : env)
        names.push_back(v.substr(0, v.find('=') + 1));
    std::vector<std::string> vars;
    for (char **e = environ; *e; e++) {
        bool replaced = false;
        for (const std::string &n : names)
            replaced = replaced || strncmp(*e, n.c_str(), n.size()) == 0;
        if (!replaced)
            vars.push_back(*e);
    }
    vars.push_back("QV_CHILD_ROLE=" + role);
    vars.insert(vars.end(), env.begin(), env.end());
    std::vector<char *> argv, envp;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string &v : vars)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    return pid;
}

int RunChildTest(const std::string &test, const std::string &role, const std::vector<std::string> &env,
                 const std::vector<std::string> &wrapper)
{
    pid_t pid = StartChildTest(test, role, env, wrapper);
    if (pid < 0)
        return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return status;
}

bool IsChildRole(const char *role)
{
    const char *v = getenv("QV_CHILD_ROLE");
    return v && strcmp(v, role) == 0;
}
