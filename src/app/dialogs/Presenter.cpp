/*
 * Holds two presenter pointers in function-local statics: the installed one, and the one a live
 * PresenterInPlace sets; presenter() picks between them on every call.
 */
#include "Presenter.h"

#include <QtGlobal>

#include <utility>

namespace {

Presenter*& installedPresenter()
{
    static Presenter* installed = nullptr;
    return installed;
}

// The newest PresenterInPlace alive; none when empty.
Presenter*& presenterInPlace()
{
    static Presenter* current = nullptr;
    return current;
}

} // namespace

Presenter& presenter()
{
    // A presenter put in place wins over the installed one.
    Presenter* current = presenterInPlace() ? presenterInPlace() : installedPresenter();
    // qFatal ends the program, so no null reference is ever returned.
    if (!current)
        qFatal("Aucune présentation des boîtes n'est installée.");
    return *current;
}

void InstallPresenter(Presenter& presenter) { installedPresenter() = &presenter; }

PresenterInPlace::PresenterInPlace(Presenter& presenter)
    : m_previous(std::exchange(presenterInPlace(), &presenter))
{
}

// Restores the one it replaced, which holds only when guards end in the reverse order of their
// creation.
PresenterInPlace::~PresenterInPlace() { presenterInPlace() = m_previous; }
