#include "bench/Program.h"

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

constexpr timeval kLongestSilence{.tv_sec = 20};

std::vector<std::string> floorCommand(const std::string& vertexFile) {
  std::vector<std::string> command{"bare-gl", std::to_string(surfaceSize.width),
                                   std::to_string(surfaceSize.height)};
  if (!vertexFile.empty()) command.push_back(vertexFile);
  return command;
}

}  // namespace

Program::Program(std::vector<std::string> command) {
  std::array<int, 2> ends{};
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) return;
  _socket = ends[0];
  setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &kLongestSilence, sizeof kLongestSilence);

  command.front() = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command.front());
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
    posix_spawn_file_actions_adddup2(&streams, ends[1], stream);
  if (posix_spawn(&_id, arguments.front(), &streams, nullptr, arguments.data(), environ) != 0) _id = -1;
  posix_spawn_file_actions_destroy(&streams);
  close(ends[1]);
}

Program::~Program() {
  if (_id > 0) {
    kill(_id, SIGKILL);
    waitpid(_id, nullptr, 0);
  }
  close(_socket);
}

bool Program::awaitText(std::string_view text) const {
  std::string heard;
  std::array<char, BUFSIZ> piece{};
  while (heard.find(text) == std::string::npos) {
    const ssize_t length = read(_socket, piece.data(), piece.size());
    if (length <= 0) return false;
    heard.append(piece.data(), length);
  }
  return true;
}

void Program::sendEmptyLine() const {
  send(_socket, "\n", 1, MSG_NOSIGNAL);
}

BareGl::BareGl(const std::string& vertexFile) : Program(floorCommand(vertexFile)) {}

bool BareGl::drawFrame() const {
  sendEmptyLine();
  return awaitFrame();
}

}  // namespace landlord
