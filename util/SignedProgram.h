#pragma once
// The one check of a program that came over the network (an installer, an update): it runs only when its
// detached CMS signature, <file>.p7s fetched beside it, verifies with OpenSSL against the signer certificate
// kv.ini names in [Update] SignerCertificate. It then starts without a shell, from an argument vector, at
// normal priority.

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CSignedProgram {
 public:
  // signerCertificate: the PEM certificate programs must be signed with (or one it issued).
  explicit CSignedProgram(std::string signerCertificate) : m_signer(std::move(signerCertificate)) {}

  // The certificate the ini file names in [Update] SignerCertificate, taken relative to the ini file's folder
  // unless it is absolute; empty when none is named.
  static std::string SignerFromIni(const std::string& iniPath);
  // The same from the program's own kv.ini.
  static std::string DefaultSigner();

  // The signature's address: ".p7s" added to the file address's path, before any query.
  static std::string SignatureUrl(const std::string& fileUrl);
  // The signature's file beside the program.
  static std::string SignaturePath(const std::string& file) { return file + ".p7s"; }
  // Fetches the signature of the file at fileUrl to SignaturePath(filePath), replacing an older one; FALSE when
  // the server answers anything but 200 or more than a signature's size. caFile as CHttpFetcher::SetCaFile.
  static BOOL FetchSignature(const std::string& fileUrl, const std::string& filePath, const std::string& caFile);

  // TRUE when SignaturePath(file) is a DER CMS signature of the file's bytes made by the signer, valid now;
  // otherwise FALSE with the reason.
  BOOL Verify(const std::string& file, std::string* reason) const;
  // Copies the file and its signature into a new folder only this user can reach (mode 0700, made with mkdtemp
  // in the user's runtime folder or the temporary folder, where no one else can rename it), so whoever can
  // write the download folder cannot swap the file between its check and its start. The copy keeps the file's
  // name. The copy's path, or empty with the reason.
  static std::string CopyToPrivateFolder(const std::string& file, std::string* reason);
  // Copies the file to a private folder, then verifies and starts that copy (StartPrivateCopy). A copy that
  // fails the check is removed with its folder; one that starts stays for the running program.
  pid_t Start(const std::string& file, const std::vector<std::string>& args, std::string* reason) const;
  // Verifies a copy made by CopyToPrivateFolder and starts it with args after its path (no shell). A file whose
  // folder is not private is refused: what is checked must be what runs. The child's process id, or -1 when
  // the file failed the check or could not start (reason says which).
  pid_t StartPrivateCopy(const std::string& copy, const std::vector<std::string>& args, std::string* reason) const;
  // Waits for a started program to end; its exit status, or -1.
  static int Wait(pid_t pid);

 private:
  std::string m_signer;
};
