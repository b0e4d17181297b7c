#pragma once

#include "CareerFileFormat.h"

// What the career window was last given for each name, kept beside the data file in a file of
// its own: the data file's format has no room for it, and must stay readable by every version.
// The same name, in the same current directory, as the data file's.

// Every name's inputs; none when there is no file. Raises a CareerFileError for a file that
// cannot be read or understood.
SavedCareers ReadCareerFile();

// Keeps one name's inputs, and every other name's as the file holds them at that moment: the
// file is read again under its lock (FileLock), held until it is replaced as the data file is
// (FileReplacement), so that two copies saving different names lose nothing. A file that
// cannot be read or understood is left as it is and the save refused; every failure is raised
// in French, as a failure of this file (a CareerFileError), but for another copy holding the
// lock (FileBusyError) and a lock's companion this account may not open (LockCompanionError).
// The fields of the name that this version does not know are kept as the file has them.
// A new file takes the bits ModeBeside gives for the data file's. A file replaced whose folder
// the disk did not confirm is an UnconfirmedChangeError: the inputs are saved.
void SaveCareerInputs(const QString& name, const SavedCareerInputs& inputs);
