/* printing.cpp - PrintDlgA over QPrintDialog (PD_RETURNDC gives a printer DC; the system
 * print path, or a PDF file, is the same), and the print job on a printer DC: StartDocA,
 * StartPage, EndPage, EndDoc, AbortDoc.  Tests script the dialog to print into a PDF. */
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include "layer_p.h"

static bool g_scripted = false, g_accept = false;
static std::string g_pdfPath;

void QvScriptPrintDialog(bool accept, const std::string &pdfPath)
{
    g_scripted = true;
    g_accept = accept;
    g_pdfPath = pdfPath;
}

void QvResetPrinting(void)
{
    g_scripted = false;
    g_accept = false;
    g_pdfPath.clear();
}

static HDC PrinterDC(QPrinter *pr)
{
    HDC h = CreateCompatibleDC(nullptr);
    QvDC *d = QvD(h);
    d->kind = QVDC_PRINTER;
    d->printer = pr;
    return h;
}

/* PrintDlgA: TRUE when the user accepts; with PD_RETURNDC hDC is the printer's DC (the
 * caller deletes it).  PD_RETURNDEFAULT returns the default printer without asking.
 * Headless with no script it cancels. */
BOOL PrintDlgA(LPPRINTDLGA pd)
{
    if (!pd)
        return FALSE;
    pd->hDC = nullptr;
    QPrinter *pr = new QPrinter(QPrinter::HighResolution);
    pr->setFullPage(false);
    bool ok;
    if (g_scripted) {
        ok = g_accept;
        if (ok) {
            pr->setOutputFormat(QPrinter::PdfFormat);
            pr->setOutputFileName(QString::fromLocal8Bit(g_pdfPath.c_str()));
        }
    } else if (pd->Flags & PD_RETURNDEFAULT) {
        ok = true;
    } else if (g_qvHeadless) {
        ok = false;
    } else {
        QvWnd *ow = QvW(pd->hwndOwner);
        QPrintDialog dlg(pr, ow ? QvTopLevelOf(ow)->frame : nullptr);
        ok = dlg.exec() == QDialog::Accepted;
        if (ok)
            pd->nCopies = (WORD)pr->copyCount();
    }
    if (!ok) {
        delete pr;
        return FALSE;
    }
    if (pd->Flags & PD_RETURNDC)
        pd->hDC = PrinterDC(pr);
    else
        delete pr;
    return TRUE;
}

/* StartDocA: opens the job (a positive job number); the document name titles it and
 * lpszOutput, when given, sends it to that file as PDF. */
int StartDocA(HDC h, const DOCINFOA *di)
{
    QvDC *d = QvD(h);
    if (!d || !d->printer || d->docStarted)
        return SP_ERROR;
    if (di && di->lpszDocName)
        d->printer->setDocName(QvFromAnsi(di->lpszDocName));
    if (di && di->lpszOutput && *di->lpszOutput) {
        d->printer->setOutputFormat(QPrinter::PdfFormat);
        d->printer->setOutputFileName(QString::fromLocal8Bit(di->lpszOutput));
    }
    d->painter = new QPainter;
    d->ownsPainter = true;
    if (!d->painter->begin(d->printer)) {
        delete d->painter;
        d->painter = nullptr;
        return SP_ERROR;
    }
    d->docStarted = true;
    d->pagesDone = 0;
    return 1;
}

/* StartPage: a new sheet (Qt starts the first one with the document). */
int StartPage(HDC h)
{
    QvDC *d = QvD(h);
    if (!d || !d->docStarted || d->pageOpen)
        return SP_ERROR;
    if (d->pagesDone > 0 && !d->printer->newPage())
        return SP_ERROR;
    d->pageOpen = true;
    return 1;
}

/* EndPage: ends the page begun by StartPage; SP_ERROR outside a page. */
int EndPage(HDC h)
{
    QvDC *d = QvD(h);
    if (!d || !d->docStarted || !d->pageOpen)
        return SP_ERROR;
    d->pageOpen = false;
    d->pagesDone++;
    return 1;
}

/* EndDoc: finishes the print job and hands it to the printer (or the PDF file);
 * SP_ERROR without a started document or when the job could not be finished. */
int EndDoc(HDC h)
{
    QvDC *d = QvD(h);
    if (!d || !d->docStarted)
        return SP_ERROR;
    bool ok = d->painter->end();
    delete d->painter;
    d->painter = nullptr;
    d->docStarted = false;
    d->pageOpen = false;
    return ok ? 1 : SP_ERROR;
}

/* AbortDoc: drops the print job; nothing is printed. */
int AbortDoc(HDC h)
{
    QvDC *d = QvD(h);
    if (!d || !d->docStarted)
        return SP_ERROR;
    d->printer->abort();
    d->painter->end();
    delete d->painter;
    d->painter = nullptr;
    d->docStarted = false;
    d->pageOpen = false;
    return 1;
}
