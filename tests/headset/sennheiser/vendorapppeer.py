#!/usr/bin/python3
"""A headset vendor application stand-in for the application link tests.

Listens on an ephemeral loopback port (printed as "PORT <n>"), greets each
client with a "SocketConnected" notification, prints every request it gets
as "REQUEST <json>" and acknowledges it with ReturnCode 0. A message with
"Event": "PeerSend" is a test's instruction: the texts in its "Messages"
list are sent back verbatim, then "SENT" is printed.

Options: --connected-code N|none  (ReturnCode of the greeting; default 0)
"""

import asyncio
import json
import sys

import websockets


def emit(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


async def main():
    code = "0"
    args = sys.argv[1:]
    if len(args) == 2 and args[0] == "--connected-code":
        code = args[1]

    async def handler(ws, path=None):
        greeting = {"Event": "SocketConnected", "EventType": "Notification"}
        if code != "none":
            greeting["ReturnCode"] = int(code)
        await ws.send(json.dumps(greeting))
        emit("CLIENT")
        try:
            async for text in ws:
                msg = json.loads(text)
                if msg.get("Event") == "PeerSend":
                    for out in msg.get("Messages", []):
                        await ws.send(out)
                    emit("SENT")
                    continue
                if msg.get("EventType") == "Request":
                    emit("REQUEST " + json.dumps(msg, sort_keys=True))
                    await ws.send(json.dumps({"Event": msg.get("Event"),
                                              "EventType": "Acknowledgement",
                                              "ReturnCode": 0}))
        except websockets.ConnectionClosed:
            pass
        emit("CLOSED")

    async with websockets.serve(handler, "127.0.0.1", 0) as server:
        emit("PORT %d" % server.sockets[0].getsockname()[1])
        # Ends with the test: stdin closes when the test process goes away.
        loop = asyncio.get_running_loop()
        await loop.run_in_executor(None, sys.stdin.read)


asyncio.run(main())
