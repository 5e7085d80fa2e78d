// landlord-server: the stand-in server by itself, so that several clients can share a table.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <iostream>

#include "server/Server.h"

int main(int argc, char** argv) {
  constexpr std::uint16_t kHallPort = 8000;
  landlord::server::ServerOptions options{.port = kHallPort};
  std::string dataDir;

  CLI::App app("A hall and six rooms for Fight the Landlord. Robots fill the empty chairs.");
  app.add_option("--listen", options.listenAddress, "The IPv4 address to listen on")->capture_default_str();
  app.add_option("--port", options.port, "The hall's port; the rooms take the next six. 0 picks free ones")
      ->capture_default_str();
  app.add_option("--data-dir", dataDir, "The folder for the accounts")->default_val("landlord-server-data");
  app.add_option("--seed", options.seed, "Makes the deals repeat");
  // One line and the shell's usual code for a misuse, as the game gives.
  constexpr int kUsageError = 2;
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& done) {
    return app.exit(done);
  } catch (const CLI::ParseError& problem) {
    std::cerr << "landlord-server: " << problem.what() << " (see --help)\n";
    return kUsageError;
  }
  options.dataDir = dataDir;

  // Blocked before the server's thread starts, so that only the wait below receives them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  std::string error;
  const auto server = landlord::server::Server::open(options, error);
  if (!server) {
    std::fprintf(stderr, "landlord-server: %s\n", error.c_str());
    return 1;
  }
  server->runInBackground();
  std::printf("The hall listens on %s:%d\n", options.listenAddress.c_str(), server->port());
  std::fflush(stdout);

  int signal = 0;
  sigwait(&endings, &signal);
}
