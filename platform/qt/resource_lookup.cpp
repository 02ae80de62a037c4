/* resource_lookup.cpp - finding dialogs, menus, accelerator tables and embedded files in a
 * compiled resource module, and the module handle of the program itself. */
#include <strings.h>
#include <cstdlib>
#include "layer_p.h"

/* A resource name is either an integer (MAKEINTRESOURCE), "#number", or a name compared
 * without regard to case, as FindResource does. */
static bool NameMatches(LPCSTR nameOrId, int id, const char *name)
{
    if (!nameOrId)
        return false;
    if (IS_INTRESOURCE(nameOrId))
        return (int)(uintptr_t)nameOrId == id;
    if (nameOrId[0] == '#')
        return atoi(nameOrId + 1) == id;
    return name && strcasecmp(name, nameOrId) == 0;
}

const RcDialog *RcFindDialog(const RcModule *m, LPCSTR nameOrId)
{
    if (!m)
        return nullptr;
    for (int i = 0; i < m->nDialogs; i++)
        if (NameMatches(nameOrId, m->dialogs[i].id, m->dialogs[i].name))
            return &m->dialogs[i];
    return nullptr;
}

const RcMenu *RcFindMenu(const RcModule *m, LPCSTR nameOrId)
{
    if (!m)
        return nullptr;
    for (int i = 0; i < m->nMenus; i++)
        if (NameMatches(nameOrId, m->menus[i].id, m->menus[i].name))
            return &m->menus[i];
    return nullptr;
}

const RcAccelTable *RcFindAccel(const RcModule *m, LPCSTR nameOrId)
{
    if (!m)
        return nullptr;
    for (int i = 0; i < m->nAccels; i++)
        if (NameMatches(nameOrId, m->accels[i].id, m->accels[i].name))
            return &m->accels[i];
    return nullptr;
}

const RcBinary *RcFindBinary(const RcModule *m, LPCSTR nameOrId, int type)
{
    if (!m)
        return nullptr;
    for (int i = 0; i < m->nBinaries; i++)
        if (m->binaries[i].type == type && NameMatches(nameOrId, m->binaries[i].id, m->binaries[i].name))
            return &m->binaries[i];
    return nullptr;
}

/* GetModuleHandleA(NULL) is the program's own module: here its compiled resources.  Other
 * module names are not known to this layer (NULL, as for a module not loaded). */
HMODULE GetModuleHandleA(LPCSTR lpModuleName)
{
    if (lpModuleName)
        return nullptr;
    return (HMODULE)(const void *)&qvProgramModule;
}
