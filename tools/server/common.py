"""What the server's trials share: a real voidlark-server on loopback, and requests to it as the game makes them."""

import http.client
import json
import os
import socket
import ssl
import subprocess
import tempfile
import time
import uuid

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEFAULT_BINARY = os.path.join(ROOT, "build", "release", "bin", "voidlark-server")


def loopback(number):
    """The loopback address number `number` (from 1), for clients that should count as different peers."""
    return f"127.0.{number // 250 + 1}.{number % 250 + 1}"


class Client:
    """Requests to a server on this machine's port, as the game sends them: each on a connection of its own."""

    def __init__(self, port, secure=False):
        self.port, self.secure = port, secure

    def context(self):
        if not self.secure:
            return None
        context = ssl.create_default_context()
        context.check_hostname = False
        context.verify_mode = ssl.CERT_NONE
        return context

    def connect(self, source="127.0.0.1", timeout=10):
        """A raw socket, wrapped for HTTPS when the server speaks it."""
        raw = socket.create_connection(("127.0.0.1", self.port), timeout=timeout, source_address=(source, 0))
        return self.context().wrap_socket(raw) if self.secure else raw

    def request(self, verb, path, body=None, token=None, source="127.0.0.1", timeout=10):
        """(status, reply body, seconds taken)."""
        start = time.perf_counter()
        if self.secure:
            connection = http.client.HTTPSConnection("127.0.0.1", self.port, timeout=timeout,
                                                     source_address=(source, 0), context=self.context())
        else:
            connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout,
                                                    source_address=(source, 0))
        headers = {"Token": token} if token else {}
        data = json.dumps(body).encode() if body is not None else None
        if data is not None:
            headers["Content-Type"] = "application/json"
        try:
            connection.request(verb, path, body=data, headers=headers)
            reply = connection.getresponse()
            text = reply.read()
            return reply.status, text, time.perf_counter() - start
        finally:
            connection.close()

    def login(self, name, source="127.0.0.1"):
        status, text, _ = self.request("POST", "/auth/login", {"username": name, "password": name + " secret"},
                                       source=source)
        if status != 200:
            raise RuntimeError(f"login of {name} failed with {status}")
        reply = json.loads(text)
        return reply["token"], reply["user"]["id"]


class Server(Client):
    """voidlark-server with a data folder of its own, on loopback only; stopped with the `with` block."""

    def __init__(self, binary, port, secure=False, data=None):
        super().__init__(port, secure)
        self.binary = binary
        self.folder = tempfile.TemporaryDirectory(prefix="voidlark-trial-")
        self.data = data or os.path.join(self.folder.name, "data")
        self.process = None

    def __enter__(self):
        command = [self.binary, "--data-dir", self.data, "--host", "127.0.0.1", "--port", str(self.port)]
        if self.secure:
            cert, key = (os.path.join(self.folder.name, name) for name in ("cert.pem", "key.pem"))
            subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-keyout", key,
                            "-out", cert, "-subj", "/CN=voidlark", "-addext", "subjectAltName=IP:127.0.0.1"],
                           check=True, capture_output=True)
            command += ["--certificate", cert, "--key", key]
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        line = self.process.stdout.readline()
        if not line.startswith("Listening on"):
            raise RuntimeError(f"the server did not start: {line.strip()}")
        self.port = int(line.strip().rsplit(":", 1)[1])  # the one it took, if it was given 0
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait(timeout=30)
        self.folder.cleanup()

    def memory_kb(self, field="VmRSS"):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith(field + ":"):
                    return int(line.split()[1])
        return 0


def flown_run(power, mode="Ai1v1", waves=("scouts", "escort")):
    """A run as the game records it: each wave started, cleared after some seconds, and the last finished."""
    events, clock = [], 0.2
    for index, _ in enumerate(waves):
        events.append({"timeStamp": clock, "eventID": 100, "eventValue": str(index)})
        clock += 21.5
        events.append({"timeStamp": clock, "eventID": 101, "eventValue": str(index)})
    return {"version": 6, "runtime": clock, "wave": len(waves), "combatPower": power, "gameId": str(uuid.uuid4()),
            "gameMode": mode,
            "data": {"victory": True, "waves": [{"waveName": name, "healthMultiplier": 1.2} for name in waves],
                     "runtimeEvents": events}}


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))] if ordered else float("nan")
