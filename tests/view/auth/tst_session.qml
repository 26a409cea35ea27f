import QtQuick
import QtTest
import "../../../js/SessionManagement.js" as SM

TestCase {
    name: "SessionManagement"

    function init() { SM.clear() }

    function test_getWithoutSet() {
        compare(SM.get("StartView", "searchQuery"), undefined)
        compare(SM.gets("StartView", "searchQuery"), "")
        compare(SM.get("StartView", "searchQuery", "default"), "default")
    }

    function test_storedEmptyValueWins() {
        SM.set("Conversations", "users/user-1", "")
        compare(SM.get("Conversations", "users/user-1", "draft"), "")
        SM.set("Conversations", "users/user-1", "hello")
        compare(SM.gets("Conversations", "users/user-1"), "hello")
        compare(SM.gets("Conversations", "users/user-2"), "")
    }

    function test_clearForgetsEverything() {
        SM.set("TeamDetails", "View", "calls")
        SM.clear()
        compare(SM.get("TeamDetails", "View", "agents"), "agents")
    }
}
