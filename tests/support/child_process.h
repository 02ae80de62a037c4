/* child_process.h - running one test of this test program again in a child process: for
 * what a test cannot do to its own process (be killed, hit a file-size limit, mount a file
 * system of its own). */
#ifndef QV_TESTS_CHILD_PROCESS_H
#define QV_TESTS_CHILD_PROCESS_H

#include <string>
#include <sys/types.h>
#include <vector>

/* Starts this test program with only the test named (Suite.Name) selected, with
 * QV_CHILD_ROLE=role and the extra "NAME=value" variables in its environment, behind the
 * wrapper command when one is given (e.g. {"unshare", "-m"}).  Returns its process id, or
 * -1. */
pid_t StartChildTest(const std::string &test, const std::string &role, const std::vector<std::string> &env,
                     const std::vector<std::string> &wrapper = {});
/* StartChildTest and waits for it: its wait status. */
int RunChildTest(const std::string &test, const std::string &role, const std::vector<std::string> &env,
                 const std::vector<std::string> &wrapper = {});
/* True in the child started for this role; child-only tests skip themselves otherwise. */
bool IsChildRole(const char *role);

#endif
