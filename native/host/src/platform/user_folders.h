// Per-user folders: the XDG base folders and private folders that only this user can reach.
#pragma once

#include <string>

namespace velorin::host {

// $XDG_CONFIG_HOME, $XDG_DATA_HOME, $XDG_CACHE_HOME when set to an absolute path, else the XDG
// defaults under $HOME (~/.config, ~/.local/share, ~/.cache). Empty when neither is usable.
std::string ConfigHomeFolder();
std::string DataHomeFolder();
std::string CacheHomeFolder();

// The private per-user temporary folder: "velorin-<uid>" under $TMPDIR (else /tmp), with a trailing
// separator. Only computes the name; PreparePrivateFolder creates it.
std::string PrivateTempFolder();

// Joins a folder and a name with exactly one separator between them.
std::string JoinPath(const std::string& folder, const std::string& name);

// Creates `folder` and its missing parents (new ones with mode 0700). Throws std::runtime_error with
// the system's reason when a folder cannot be created.
void CreateFolders(const std::string& folder);

// Creates `folder` (and parents) if needed and makes sure it is private to this user: a real folder,
// not a link, owned by the calling user, with no access for group or others (a wider mode on our own
// folder is narrowed). When `requireExec`, a folder on a file system mounted noexec is refused, since
// a library cannot be mapped for execution from there. Throws std::runtime_error on refusal.
void PreparePrivateFolder(const std::string& folder, bool requireExec);

}  // namespace velorin::host
