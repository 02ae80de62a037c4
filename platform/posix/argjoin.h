/* argjoin.h - the process's arguments joined into the one command line WinMain receives
 * (argjoin.cpp).  Only files of platform/ (and the layer's own tests) include this header. */
#ifndef QV_PLATFORM_ARGJOIN_H
#define QV_PLATFORM_ARGJOIN_H

#include <string>

/* argv[1..] joined by the C run-time's quoting rules, so that splitting the result again
 * gives back exactly the same arguments. */
std::string QvJoinCommandLine(int argc, char *const *argv);

#endif /* QV_PLATFORM_ARGJOIN_H */
