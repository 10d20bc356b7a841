/*
 * Checks HttpGet against a small local server. Start runs the request as a routine on a fresh
 * object, and Get runs frames until that routine's handle is empty, then reads the result from the
 * fixture's `response`, which the routine writes to.
 */
#include "engine/net/Http.h"

#include "engine/core/scene/Component.h"
#include "tests/support/AppTest.h"
#include "tests/support/LocalHttpServer.h"

using namespace Engine;

namespace {

class HttpTest : public AppTest {
protected:
    RoutineHandle Start(const std::string& url) {
        return Scene::Instance().Create("Caller").AddComponent<Component>()->StartRoutine(HttpGet(url, response));
    }

    HttpResult Get(const std::string& url) {
        const RoutineHandle request = Start(url);
        EXPECT_TRUE(RunUntil(LocalHttpServer::Patient([&] { return !request; })));
        return response.result;
    }

    LocalHttpServer server{{{"/hello", {.body = "Hello"}},
                            {"/moved", {.status = 302, .header = "Location: /hello"}},
                            {"/garbled", {.body = "not packed", .header = "Content-Encoding: gzip"}}}};
    HttpResponse response;
};

TEST_F(HttpTest, APageArrivesThroughARedirect) {
    EXPECT_EQ(Get(server.Url("/moved?from=test")), HttpResult::Success);
    EXPECT_EQ(response.body, "Hello");
    EXPECT_THAT(server.Requests(), testing::ElementsAre("/moved?from=test", "/hello"));
}

TEST_F(HttpTest, EachFailureIsToldApartAndExplained) {
    // The temporary server behind "/gone" lives only until the array is initialised, so nothing
    // answers there when the loop runs.
    const std::pair<std::string, HttpResult> cases[] = {
        {server.Url("/missing"), HttpResult::ProtocolError},
        {server.Url("/garbled"), HttpResult::DataProcessingError},
        {LocalHttpServer().Url("/gone"), HttpResult::ConnectionError},
        {"file:///etc/passwd", HttpResult::ConnectionError},
    };
    for (const auto& [url, result] : cases) {
        EXPECT_EQ(Get(url), result) << url;
        EXPECT_NE(response.error, "") << url;
    }
    // The same server could still answer; the host's report alone makes the request fail.
    host.isInternetReachable = false;
    EXPECT_EQ(Get(server.Url("/hello")), HttpResult::ConnectionError);
}

} // namespace
