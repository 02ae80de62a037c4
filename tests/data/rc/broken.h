/* broken.h - a header with a fault on its fourth line */
#define GOOD 1
#if GOOD
#define
#endif
