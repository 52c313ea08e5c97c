#pragma once
// Runs a check in a child process as a user who owns none of the test's files, so that file
// permissions bind even when the tests run as the superuser.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace TestSupport {

// The check's result, which must fit an exit status (0 to 254); -1 when the child did not end
// normally, 255 when it could not change user.
inline int AsOtherUser(const std::function<int()>& check) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(255);
    ::_exit(check());
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace TestSupport
