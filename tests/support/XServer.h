// A private Xvfb on a free display, for tests that need a real X server.
#pragma once

#include <memory>

#include <QProcess>
#include <QString>

namespace gangflur::testing {

class TXServer {
public:
    // Starts an Xvfb of the given size and waits until it takes clients.
    explicit TXServer(int width = 1280, int height = 1024);
    ~TXServer();
    TXServer(const TXServer&) = delete;
    TXServer& operator=(const TXServer&) = delete;

    bool Running() const { return !fDisplay.isEmpty(); }
    // ":n", or "" when the server did not start.
    QString Display() const { return fDisplay; }

private:
    QString fDisplay;
    std::unique_ptr<QProcess> fServer;
};

} // namespace gangflur::testing
