#pragma once

#include "engine/platform/network.hpp"

#include <chrono>
#include <list>

#include <curl/curl.h>

namespace Engine {

/// The real network. Time-outs run on the host's clock, so a hand-stepped one reaches them without waiting.
class Transport {
public:
    enum class Reach { Anywhere, LoopbackOnly };

    explicit Transport(Reach reach);
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;
    ~Transport();

    Operation<Network::Response> Post(const Network::Request& request);
    /// Times a TCP handshake, which unlike an ICMP echo needs no privilege. A refusal is an answer too.
    Operation<int> Ping(const std::string& address, float timeoutSeconds);

    /// Moves every transfer on without blocking, and completes those that have ended or run out of time.
    void Pump();
    /// Blocks until the transfers begun since the last call have ended, but no longer than `patience`.
    void AwaitNewTransfers(std::chrono::duration<double> patience);

private:
    struct Transfer;

    void Start(Transfer& transfer, const std::string& url, float timeoutSeconds);
    void Perform();
    void Finish(Transfer& transfer, CURLcode result);

    Reach _reach;
    CURLM* _multi;
    std::list<Transfer> _transfers;
};

} // namespace Engine
