/*
 * Sends real requests to a local HTTPS server and checks both what the caller gets back and what
 * the server saw. The fixture makes the client accept its server's authority, and Exchange carries
 * one request through to its result. Answer chooses the reply by path, so a test picks a failure
 * by its URL.
 */
#include "engine/platform/network.hpp"

#include "support/https_server.hpp"
#include "support/world.hpp"

using namespace Engine;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

HttpsServer::Reply Answer(const HttpsServer::Request& request) {
    if (request.path == "/broken")
        return {500, "sorry"};
    return {.text = request.path == "/huge" ? std::string(2 << 20, 'x') : "welcome",
            .isWithheld = request.path == "/silent"};
}

class WebRequests : public WorldTest {
protected:
    // The server member is already built when this body runs, so its authority file can be handed
    // over.
    WebRequests() { Network::SetExtraAuthorities(server.AuthorityFile()); }

    // The loopback network has to be on before Post, which otherwise fails at once on a headless
    // host. One step is then enough to have the result.
    Network::Response Exchange(const Network::Request& request) {
        world.UseLoopbackNetwork();
        const auto response = Network::Post(request);
        world.Step();
        return response.Result();
    }

    HttpsServer server{&Answer};
};

TEST_F(WebRequests, PostTheirFieldsInOrderOverTls) {
    // Holds the characters that form encoding must escape, an empty value and a long one.
    const Network::Form form{{"z", "1 + 1 & é=%"}, {"a", ""}, {"long", std::string(2000, 'x')}};
    const Network::Response response = Exchange({server.Url("/hello"), form});
    EXPECT_TRUE(response.IsOk());
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.text, "welcome");

    const HttpsServer::Request received = server.Received().at(0);
    EXPECT_EQ(received.form, form);
    EXPECT_EQ(received.headers.at("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(WebRequests, ReportAnErrorStatusWithItsBodyAndRefuseAnOversizedReply) {
    const Network::Response broken = Exchange({server.Url("/broken")});
    EXPECT_EQ(broken.status, 500);
    EXPECT_EQ(broken.text, "sorry");
    EXPECT_THAT(broken.error, HasSubstr("500"));

    const Network::Response huge = Exchange({server.Url("/huge")});
    EXPECT_FALSE(huge.IsOk());
    EXPECT_THAT(huge.error, HasSubstr("larger than"));
    EXPECT_THAT(huge.text, IsEmpty());
}

TEST_F(WebRequests, SendNothingToAServerThatCannotProveItsName) {
    const HttpsServer stranger{&Answer};
    EXPECT_THAT(Exchange({stranger.Url("/")}).error, HasSubstr("certificate"));
    EXPECT_THAT(stranger.Received(), IsEmpty());

    const HttpsServer misnamed{&Answer, "DNS:elsewhere.test"};
    // The authority is now accepted, which leaves the name as the sole ground for refusal.
    Network::SetExtraAuthorities(misnamed.AuthorityFile());
    EXPECT_THAT(Exchange({misnamed.Url("/")}).error, HasSubstr("subject name"));
    EXPECT_THAT(misnamed.Received(), IsEmpty());

    // The refusal must come from the plain scheme, not from a failed connection.
    EXPECT_THAT(Exchange({"http://127.0.0.1:1/"}).error, HasSubstr("Protocol"));
}

TEST_F(WebRequests, TimeOutOnTheHostsClockWhileFramesGoOn) {
    world.UseLoopbackNetwork(100ms);
    const auto response = Network::Post({.url = server.Url("/silent"), .timeoutSeconds = 5});
    world.Advance(4.9s);
    // The world's clock stands at 4.9 of the 5 seconds; the next advance takes it to 5.1.
    EXPECT_FALSE(response.IsDone());
    world.Advance(0.2s);
    EXPECT_EQ(response.Result().status, 0);
    EXPECT_THAT(response.Result().error, HasSubstr("timed out"));
}

TEST_F(WebRequests, FailAtOnceOnAHeadlessHostUnlessItIsConnected) {
    // No step runs between Post and Result, so the failure is there immediately.
    EXPECT_FALSE(Network::Post({server.Url("/")}).Result().IsOk());
    world.SetReachability(Network::Reachability::NotReachable);
    EXPECT_FALSE(Exchange({server.Url("/")}).IsOk());
    EXPECT_EQ(Network::Ping("127.0.0.1").Result(), Network::FailedPing);
    EXPECT_THAT(server.Received(), IsEmpty());
}

} // namespace
