/*
 * Spawns a program with its input, output and log all tied to one end of a socket pair, and talks
 * to it over the other. The constructor reports no failure: a later read gives nothing instead.
 * `_id` is above zero only while a child is still to be reaped, which keeps the destructor,
 * awaitEnd() and terminate() from waiting for it twice.
 */
#include "bench/Program.h"

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>

#include "bench/Figures.h"

namespace landlord {
namespace {

std::vector<std::string> floorCommand(const std::string& vertexFile) {
  std::vector<std::string> command{"bare-gl", std::to_string(surfaceSize.width),
                                   std::to_string(surfaceSize.height)};
  if (!vertexFile.empty()) command.push_back(vertexFile);
  return command;
}

/// This process's, but for where pictures and sound go.
std::vector<std::string> environmentFor(const ProgramStart& start) {
  // These are dropped so that no inherited value stands beside one added below.
  const auto isDisplaySetting = [](std::string_view setting) {
    for (const std::string_view name : {"SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=", "DISPLAY=",
                                        "WAYLAND_DISPLAY=", "LIBGL_ALWAYS_SOFTWARE=", "GALLIUM_DRIVER="})
      if (setting.starts_with(name)) return true;
    return false;
  };
  std::vector<std::string> settings;
  for (char** setting = environ; *setting; ++setting)
    if (!isDisplaySetting(*setting)) settings.emplace_back(*setting);
  settings.emplace_back("SDL_AUDIODRIVER=dummy");
  if (start.display.empty()) {
    settings.emplace_back("SDL_VIDEODRIVER=offscreen");
  } else {
    settings.insert(settings.end(),
                    {"DISPLAY=" + start.display, "LIBGL_ALWAYS_SOFTWARE=1", "GALLIUM_DRIVER=llvmpipe"});
  }
  return settings;
}

// The pointers reach into `words`, which must outlive them unchanged; the null marks the end for
// the spawn call.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  pointers.reserve(words.size() + 1);
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Program::Program(std::vector<std::string> command, const ProgramStart& start) {
  std::array<int, 2> ends{};
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) return;
  _socket = ends[0];

  // From /build/landlord-bench, the name bare-gl becomes /build/bare-gl.
  if (!start.onPath)
    command.front() = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command.front());
  std::vector<std::string> settings = environmentFor(start);
  const std::vector<char*> arguments = pointersTo(command);
  const std::vector<char*> environment = pointersTo(settings);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  // The copies lose the close-on-exec mark, while both original ends keep it and so do not reach
  // the new program.
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
    posix_spawn_file_actions_adddup2(&streams, ends[1], stream);
  const auto spawn = start.onPath ? posix_spawnp : posix_spawn;
  if (spawn(&_id, arguments.front(), &streams, nullptr, arguments.data(), environment.data()) != 0) _id = -1;
  posix_spawn_file_actions_destroy(&streams);
  // With this end still open here, read() would not report the end of the stream once the child
  // has gone.
  close(ends[1]);
}

Program::~Program() {
  if (_id > 0) {
    kill(_id, SIGKILL);
    waitpid(_id, nullptr, 0);
  }
  close(_socket);
}

std::string Program::readUntil(std::string_view text, Seconds longestSilence) const {
  std::string heard;
  std::array<char, BUFSIZ> piece{};
  // Each poll starts this limit anew, so it bounds the silence between two pieces, not the whole
  // wait.
  const int waitMs =
      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(longestSilence).count());
  // Searching all that was heard finds a text split over two reads. Whatever came behind it in the
  // same read is returned too, and the next call does not see it.
  while (heard.find(text) == std::string::npos) {
    pollfd ready{.fd = _socket, .events = POLLIN};
    if (poll(&ready, 1, waitMs) != 1) return {};
    const ssize_t length = read(_socket, piece.data(), piece.size());
    if (length <= 0) return {};
    heard.append(piece.data(), length);
  }
  return heard;
}

void Program::sendEmptyLine() const {
  // Without the flag, writing to a child that has hung up would end this process by SIGPIPE.
  send(_socket, "\n", 1, MSG_NOSIGNAL);
}

bool Program::awaitEnd() {
  int status = 0;
  if (_id <= 0 || waitpid(_id, &status, 0) != _id) return false;
  _id = -1;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Program::terminate() {
  if (_id > 0 && kill(_id, SIGTERM) == 0) waitpid(_id, nullptr, 0);
  _id = -1;
}

BareGl::BareGl(const std::string& vertexFile) : Program(floorCommand(vertexFile)) {}

bool BareGl::drawFrame() const {
  sendEmptyLine();
  return awaitFrame();
}

}  // namespace landlord
