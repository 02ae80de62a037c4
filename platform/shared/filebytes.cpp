/* filebytes.cpp - a whole file read into memory (see filebytes.h); each backend opens the
 * regular file (OpenRegularFile) and tells its size. */
#include "filebytes.h"
#include "filebytes_p.h"

int ReadFileBytes(const char *path, std::string *bytes, size_t maxBytes)
{
    bytes->clear();
    FILE *fp = OpenRegularFile(path);
    if (fp == NULL)
        return 0;
    long long size = 0;
    if (!QvRegularFileSize(fp, &size)) {
        fclose(fp);
        return 0;
    }
    if (size < 0 || (unsigned long long)size > maxBytes) {
        fclose(fp);
        SetLastError(ERROR_FILE_TOO_LARGE);
        return 0;
    }
    /* the memory for the whole file at once; the read stops one byte past the bound, for a
     * file that grows while it is read */
    bytes->resize((size_t)size);
    size_t got = fread(&(*bytes)[0], 1, (size_t)size, fp);
    int fOk = !ferror(fp);
    if (fOk && got == (size_t)size) {
        char buf[16384];
        size_t n;
        while (fOk && (n = fread(buf, 1, sizeof buf, fp)) > 0) {
            if (n > maxBytes - bytes->size()) {
                fclose(fp);
                bytes->clear();
                bytes->shrink_to_fit();
                SetLastError(ERROR_FILE_TOO_LARGE);
                return 0;
            }
            bytes->append(buf, n);
            fOk = !ferror(fp);
        }
    } else {
        bytes->resize(got);   /* the file was cut short while it was read */
    }
    fOk = fOk && !ferror(fp);
    fclose(fp);
    if (!fOk) {
        bytes->clear();
        SetLastError(ERROR_OPEN_FAILED);
    }
    return fOk;
}
