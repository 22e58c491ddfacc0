// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/AtomicFile.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Small helpers for the per-user files of the suite: the XDG folders, private
// folders, whole-file reads and atomic replacement (AtomicFile.h for Qt
// paths), and setting aside a file that cannot be used.
namespace vantor::safefile {

// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config.
QString configHome();
// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share.
QString dataHome();

// Creates `folder` and its missing parents with mode 0700; true when it is a
// folder afterwards.
bool makePrivateFolder(const QString &folder);

// Why a folder that holds secrets (macros, settings, keys) is not used:
// empty when it is a folder of this user that nobody else can write to;
// otherwise a message for the user naming the folder and the fix. A
// missing folder counts as fine (it is created 0700).
QString unsafeFolderMessage(const QString &folder);

// Shows `message` on standard error once per process and folder (programs
// without a window of their own to tell it in).
void warnOnce(const QString &folder, const QString &message);

// Takes group and other permissions off a file of this user ("chmod go-rwx");
// true when it did so. Links and other users' files are left alone.
bool tightenFile(const QString &path);

// Reads the whole regular file at `path` (readFileBytes for a Qt path).
FileReadResult readFile(const QString &path);
// The bytes read as a QByteArray (empty unless the read succeeded).
QByteArray bytesOf(const FileReadResult &read);

// Replaces `path` with `bytes` atomically (see WriteFileAtomically); a new
// file gets `mode`. The folder must exist.
bool writeAtomically(const QString &path, const QByteArray &bytes, mode_t mode);

// Renames `path` to `path` + "." + `tag` + "-" + a time stamp (and a counter
// when that name is taken), never replacing an existing file. Returns the new
// name, or an empty string when the file could not be moved.
QString moveAside(const QString &path, const QString &tag);

} // namespace vantor::safefile
