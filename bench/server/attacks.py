#!/usr/bin/env python3
"""usage: attacks.py [BUILD_FOLDER]   What one misbehaving client does to everybody else on the local server.

Starts build/vexlo-server afresh for each scenario, at the open-file limit of a common desktop, with a guest who pings
it every quarter of a second, and attacks it over its plain port: clients that write without pause, a client that asks
without pause, more idle connections than the server has files for, 900 unfinished logins, 900 unfinished stanzas of a
megabyte, clients that ask for their pictures and never read, a big picture, and connections that the server turns
away. Each figure is printed beside its goal. The exit status is non-zero only when a scenario couldn't run at all.
"""

import base64
import hashlib
import multiprocessing
import os
import re
import resource
import selectors
import socket
import subprocess
import sys
import tempfile
import threading
import time
import xml.etree.ElementTree as ElementTree
from collections import deque
from concurrent.futures import ThreadPoolExecutor
from contextlib import contextmanager
from pathlib import Path

HOST = "127.0.0.1"
GUEST_DOMAIN = "guest.vexlo.test"
GAME_DOMAIN = "game.vexlo.test"
STREAMS = "http://etherx.jabber.org/streams"
SASL = "urn:ietf:params:xml:ns:xmpp-sasl"
CLIENT = "jabber:client"

# The server as a player on a desktop runs it.
SERVER_FILE_LIMIT = 1024
COMPUTER_DELAY_SECONDS = 1
# The same cards at every start, so that a table's pushes come at the same moments in every run.
SEED = 7
STARTUP_SECONDS = 10
STOP_SECONDS = 5

PING_INTERVAL = 0.25
PING_GOAL_SECONDS = 1
# A ping that was asked near the end of a window still gets this long for its answer.
PING_GRACE_SECONDS = 2
ATTACK_SECONDS = 15
NEWCOMER_GOAL_SECONDS = 2
NEWCOMER_PATIENCE_SECONDS = 4
NEWCOMERS_UNTIL_SECONDS = 10
# Newcomers come one at a time, this far apart: more would be an attack of their own.
NEWCOMER_INTERVAL_SECONDS = 2
# The server gives a connection 10 s to log in; the goal leaves some slack for a busy machine.
HEADER_ONLY_DELAY_SECONDS = 0.5
HEADER_ONLY_GOAL_SECONDS = 13
TEN_WRITERS_CPU_GOAL_SECONDS = 3
# A push may come this much later than without attack, and still count as on time.
PUSH_LATENESS_SECONDS = 1

WRITERS = 10
WRITES_PER_CHUNK = 500
NOBODY = '<message to="nobody1@guest.vexlo.test" type="chat"><body>hello</body></message>'
PING = '<iq type="get" id="{}"><query xmlns="google:relay"/></iq>'

HOLDERS = 900
# Fewer at once than the 100 connections that the server lets wait for their login.
LOGIN_BATCH = 50
BIG_STANZA_OPENING = (f'<iq type="set" id="big" to="{GAME_DOMAIN}"><query xmlns="ulmek:game:vcards">'
                      '<vcard><DESC>').encode()
BIG_STANZA_BYTES = 1_000_000
HOLD_WRITE_SECONDS = 60
# A server that has stopped reading from them all is done with what they sent.
HOLD_STALL_SECONDS = 5
HOLD_SECONDS = 5
RESIDENT_GOAL_MB = 300

PHOTO_BYTES = 700 << 10
PHOTO_GOAL_SECONDS = 1
PHOTO_PATIENCE_SECONDS = 10

WAITING_LOGINS = 100
TURNED_AWAY_GOAL_SECONDS = 2
# Since the waiting connections opened: past their goal, with room to see how late they are.
DEADLINE_PATIENCE_SECONDS = 15

# More than the server's file limit lets it hold at once.
IDLE_CONNECTIONS = 1030
UNFINISHED_LOGINS = 900
UNFINISHED_LOGIN = f"<ulmekauth xmlns='{SASL}'>"
# While WAITING_LOGINS of them wait, a newcomer is turned away like any other; it is timed once they are closed.
NEWCOMERS_AFTER_SECONDS = 5

NON_READERS = 10
# Its own card, whose answer holds its picture of PHOTO_BYTES: what a client that reads nothing lets pile up fastest.
VCARD_GET = '<iq type="get" id="card" to="{}"><query xmlns="ulmek:game:vcards"><id>{}</id></query></iq>'

CONNECT_SECONDS = 5
READ_BYTES = 1 << 16
LOGIN_PATIENCE_SECONDS = 10
# Enough of what a connection received to look for a stream error in it.
KEPT_BYTES = 1 << 16


class CouldNotRun(Exception):
    """A scenario that measured nothing, and so proves nothing either way."""


def show(title, figure, unit, goal, at_least=False):
    met = figure >= goal if at_least else figure <= goal
    print(f"{title:48}{figure:9.2f} {unit:34} {'at least' if at_least else 'at most'} {goal:<6} "
          f"{'met' if met else 'MISSED'}", flush=True)


def inform(title, figure, unit):
    print(f"{title:48}{figure:9.2f} {unit}", flush=True)


def guest_credentials(device):
    """A guest's user is the MD5 of the device id, and its password the id; the first login makes the account."""
    return hashlib.md5(device.encode()).hexdigest(), device


def header(domain=GUEST_DOMAIN):
    return (f'<stream:stream to="{domain}" version="1.0" xmlns:stream="{STREAMS}" xmlns="{CLIENT}">')


def login(device):
    user, password = guest_credentials(device)
    credential = base64.b64encode(f"\0{user}\0{password}".encode()).decode()
    return f'<ulmekauth xmlns="{SASL}"><auth mechanism="PLAIN">{credential}</auth></ulmekauth>'


def local(element):
    return element.tag.rpartition("}")[2]


class Client:
    """One XMPP stream over plain TCP, read by whoever calls next_stanza."""

    def __init__(self, port):
        self.socket = socket.create_connection((HOST, port), timeout=CONNECT_SECONDS)
        self.socket.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.parser = ElementTree.XMLPullParser(events=("start", "end"))
        self.depth = 0
        self.root = None
        self.inbox = deque()
        self.kept = bytearray()
        self.closed = False
        self.jid = None

    def send(self, text):
        try:
            self.socket.sendall(text.encode() if isinstance(text, str) else text)
        except OSError:
            self.closed = True

    def close(self):
        self.socket.close()

    def read(self, timeout):
        """Feeds what arrives within the timeout to the parser; False once the server has closed."""
        if self.closed:
            return False
        self.socket.settimeout(max(timeout, 0.001))
        try:
            data = self.socket.recv(READ_BYTES)
        except socket.timeout:
            return True
        except OSError:
            data = b""
        if not data:
            self.closed = True
            return False
        if len(self.kept) < KEPT_BYTES:
            self.kept += data[:KEPT_BYTES - len(self.kept)]
        self.parser.feed(data)
        for event, element in self.parser.read_events():
            if event == "start":
                self.depth += 1
                self.root = self.root if self.root is not None else element
            else:
                self.depth -= 1
                if self.depth == 1:
                    self.inbox.append(element)
                    # What has been taken would otherwise stay in the tree for the life of the stream.
                    self.root.remove(element)
        return True

    def next_stanza(self, until):
        """The next stanza, or None at the time limit or the close."""
        while not self.inbox:
            remaining = until - time.monotonic()
            if remaining <= 0 or not self.read(remaining):
                return None
        return self.inbox.popleft()

    def log_in(self, device, patience=LOGIN_PATIENCE_SECONDS):
        """The header and the guest login in one write, as the game sends them. True on success."""
        self.send(header() + login(device))
        until = time.monotonic() + patience
        while (stanza := self.next_stanza(until)) is not None:
            if local(stanza) == "success":
                self.jid = stanza.findtext(f"{{{SASL}}}jid")
                return True
            return False
        return False

    def ask(self, ns, children="", to=GAME_DOMAIN, kind="set", ask_id="ask", patience=LOGIN_PATIENCE_SECONDS):
        """The answer to a request; pushes that come first stay in the inbox."""
        self.send(f'<iq type="{kind}" id="{ask_id}" to="{to}"><query xmlns="{ns}">{children}</query></iq>')
        until = time.monotonic() + patience
        skipped = []
        while (stanza := self.next_stanza(until)) is not None:
            if local(stanza) == "iq" and stanza.get("id") == ask_id:
                self.inbox.extendleft(reversed(skipped))
                return stanza
            skipped.append(stanza)
        self.inbox.extendleft(reversed(skipped))
        return None


def logged_in(port, device):
    client = Client(port)
    if not client.log_in(device):
        client.close()
        raise CouldNotRun(f"the guest {device} couldn't log in")
    return client


# The server

class Server:
    def __init__(self, build):
        self.folder = tempfile.TemporaryDirectory(prefix="vexlo-attacks-")
        data = Path(self.folder.name)
        self.output = open(data / "output.txt", "w+")
        program = Path(build) / "vexlo-server"
        arguments = [program, "--data", data / "data", "--port", "0", "--plain-port", "0",
                     "--computer-delay", str(COMPUTER_DELAY_SECONDS), "--seed", str(SEED)]
        self.process = subprocess.Popen(arguments, stdout=self.output, stderr=subprocess.STDOUT,
                                        stdin=subprocess.DEVNULL, preexec_fn=limit_files)
        self.port = self.wait_for_port()

    def wait_for_port(self):
        until = time.monotonic() + STARTUP_SECONDS
        while time.monotonic() < until and self.process.poll() is None:
            found = re.search(r"plain port (\d+)", Path(self.output.name).read_text())
            if found:
                return int(found[1])
            time.sleep(0.05)
        said = Path(self.output.name).read_text().strip()
        self.stop()
        raise CouldNotRun(f"the server didn't start: {said[-300:] or 'it said nothing'}")

    def cpu_seconds(self):
        """Its own processor time so far, all threads, user and system."""
        fields = Path(f"/proc/{self.process.pid}/stat").read_text().rpartition(")")[2].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def megabytes(self, field):
        found = re.search(rf"{field}:\s*(\d+)", Path(f"/proc/{self.process.pid}/status").read_text())
        return int(found[1]) / 1024

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(STOP_SECONDS)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.output.close()
        self.folder.cleanup()


def limit_files():
    resource.setrlimit(resource.RLIMIT_NOFILE, (SERVER_FILE_LIMIT, SERVER_FILE_LIMIT))


@contextmanager
def running(build):
    server = Server(build)
    try:
        yield server
    finally:
        server.stop()


# The players who watch

class Pinger:
    """A logged-in guest who pings every PING_INTERVAL on one thread, and reads the answers on another."""

    def __init__(self, port):
        self.client = logged_in(port, "pinger")
        self.asked = {}
        self.answered = {}
        self.lock = threading.Lock()
        self.stopping = threading.Event()
        self.threads = [threading.Thread(target=self.ask, daemon=True),
                        threading.Thread(target=self.read, daemon=True)]
        for thread in self.threads:
            thread.start()

    def ask(self):
        for count in range(1, 1_000_000):
            if self.stopping.wait(PING_INTERVAL):
                return
            with self.lock:
                self.asked[f"ping{count}"] = time.monotonic()
            self.client.send(PING.format(f"ping{count}"))

    def read(self):
        while not self.stopping.is_set():
            stanza = self.client.next_stanza(time.monotonic() + PING_INTERVAL)
            if stanza is not None and local(stanza) == "iq" and stanza.get("type") == "result":
                with self.lock:
                    self.answered[stanza.get("id")] = time.monotonic()
            if self.client.closed:
                return

    def worst(self, start, end):
        """The worst round trip of the pings asked in the window, with an unanswered one counting up to now;
        and how many were asked and left unanswered."""
        with self.lock:
            now = time.monotonic()
            asked = {ping: moment for ping, moment in self.asked.items() if start <= moment < end}
            trips = [self.answered.get(ping, now) - moment for ping, moment in asked.items()]
            unanswered = sum(ping not in self.answered for ping in asked)
        return max(trips, default=0), len(asked), unanswered

    def stop(self):
        self.stopping.set()
        for thread in self.threads:
            thread.join()
        self.client.close()


def time_newcomers(port, start, until):
    """The slowest login of guests who come one after another; a login that fails counts as its whole patience."""
    worst, failed, count = 0, 0, 0
    while max(time.monotonic(), start + count * NEWCOMER_INTERVAL_SECONDS) < until:
        sleep_until(start + count * NEWCOMER_INTERVAL_SECONDS)
        count += 1
        began = time.monotonic()
        try:
            client = Client(port)
            ok = client.log_in(f"newcomer{count}", NEWCOMER_PATIENCE_SECONDS)
            client.close()
        except OSError:
            ok = False
        took = time.monotonic() - began if ok else NEWCOMER_PATIENCE_SECONDS
        worst, failed = max(worst, took), failed + (not ok)
    return worst, failed, count


def time_header_only(port, start, patience):
    """Seconds until the server closes a connection that sends only the header; the patience if it doesn't."""
    sleep_until(start)
    client = Client(port)
    client.send(header())
    began = time.monotonic()
    until = began + patience
    while client.read(until - time.monotonic()) and time.monotonic() < until:
        pass
    client.close()
    return (time.monotonic() - began) if client.closed else patience, client.closed


def time_table_pushes(client, start, until):
    """When, since the start, the pushes came from the table that game:iq:start seats the guest at."""
    sleep_until(start)
    client.send(f'<iq type="set" id="start" to="{GAME_DOMAIN}"><query xmlns="game:iq:start"/></iq>')
    pushes = []
    while (stanza := client.next_stanza(until)) is not None:
        sender = stanza.get("from", "")
        if local(stanza) == "iq" and stanza.get("type") == "set" and sender.endswith("@" + GAME_DOMAIN):
            pushes.append(time.monotonic() - start)
            # As the game does; an acknowledgement is all that a push asks for.
            client.send(f'<iq type="result" id="{stanza.get("id")}" to="{sender}"/>')
    client.close()
    return pushes


def sleep_until(moment):
    time.sleep(max(0, moment - time.monotonic()))


# The attackers, each in a process of its own so that its loops don't slow the watchers' threads

def attack(kind, port, device, pipe):
    """Logs in, says so, waits for the word, then writes (and, asking pings, reads) for ATTACK_SECONDS."""
    client = Client(port)
    if not client.log_in(device):
        pipe.send({"error": f"{device} couldn't log in"})
        return
    if kind == "cards" and not holds_picture(store_picture(client)):
        pipe.send({"error": f"{device} couldn't store its picture"})
        return
    pipe.send({"ready": True})
    pipe.recv()
    result = {"written": 0, "answers": 0, "cut_after": None}
    start = time.monotonic()
    if kind == "pings":
        reader = threading.Thread(target=read_answers, args=(client.socket, start, result))
        reader.start()
        write_without_pause(client.socket, "".join(PING.format("flood") for _ in range(WRITES_PER_CHUNK)), start,
                            result)
        reader.join()
    elif kind == "cards":
        # Never reads a byte of the answers.
        write_without_pause(client.socket, VCARD_GET.format(GAME_DOMAIN, client.jid) * WRITES_PER_CHUNK, start, result)
    else:
        write_without_pause(client.socket, NOBODY * WRITES_PER_CHUNK, start, result)
    pipe.send(result)


def write_without_pause(connection, text, start, result):
    """Writes the text over and over, whole stanzas only, until ATTACK_SECONDS have passed or the server closes; notes
    when it did that, unless the reader has."""
    chunk = memoryview(text.encode())
    offset = 0
    connection.setblocking(False)
    with selectors.DefaultSelector() as selector:
        selector.register(connection, selectors.EVENT_WRITE)
        while (left := start + ATTACK_SECONDS - time.monotonic()) > 0:
            if not selector.select(min(left, 0.5)):
                continue
            try:
                sent = connection.send(chunk[offset:])
            except BlockingIOError:
                continue
            except OSError:
                result["cut_after"] = result["cut_after"] or time.monotonic() - start
                return
            result["written"] += sent
            offset = (offset + sent) % len(chunk)


def read_answers(connection, start, result):
    """Reads every answer, as a client that keeps up would, and counts them."""
    tail = b""
    with selectors.DefaultSelector() as selector:
        selector.register(connection, selectors.EVENT_READ)
        while (left := start + ATTACK_SECONDS - time.monotonic()) > 0:
            if not selector.select(min(left, 0.5)):
                continue
            try:
                data = connection.recv(READ_BYTES)
            except BlockingIOError:
                continue
            except OSError:
                data = b""
            if not data:
                result["cut_after"] = time.monotonic() - start
                return
            seen = tail + data
            result["answers"] += seen.count(b"</iq>")
            # An end tag split between two reads is counted once, in the second.
            cut = len(seen) - seen.rfind(b"<") if seen.rfind(b"<") > seen.rfind(b">") else 0
            tail = seen[len(seen) - cut:] if cut else b""


class Attackers:
    def __init__(self, kind, count, port):
        context = multiprocessing.get_context("spawn")
        self.pipes, self.processes = [], []
        for number in range(count):
            ours, theirs = context.Pipe()
            process = context.Process(target=attack, args=(kind, port, f"{kind}{number}", theirs), daemon=True)
            process.start()
            self.pipes.append(ours)
            self.processes.append(process)
        for pipe in self.pipes:
            answer = pipe.recv() if pipe.poll(LOGIN_PATIENCE_SECONDS + STARTUP_SECONDS) else {"error": "no word"}
            if "error" in answer:
                self.stop()
                raise CouldNotRun(f"an attacker couldn't start: {answer['error']}")

    def go(self):
        for pipe in self.pipes:
            pipe.send("go")

    def results(self):
        results = []
        for pipe in self.pipes:
            if pipe.poll(ATTACK_SECONDS + STOP_SECONDS):
                results.append(pipe.recv())
        self.stop()
        return results

    def stop(self):
        for process in self.processes:
            process.join(STOP_SECONDS)
            if process.is_alive():
                process.kill()
                process.join()


# The scenarios

def watch_window(server, pinger, table_guest, attackers=None):
    """The figures that every window measures, while the attackers (if any) do their worst."""
    with ThreadPoolExecutor(max_workers=3) as pool:
        cpu_before = server.cpu_seconds()
        if attackers:
            attackers.go()
        start = time.monotonic()
        end = start + ATTACK_SECONDS
        pushes = pool.submit(time_table_pushes, table_guest, start, end)
        header_only = pool.submit(time_header_only, server.port, start + HEADER_ONLY_DELAY_SECONDS,
                                  ATTACK_SECONDS - HEADER_ONLY_DELAY_SECONDS)
        newcomers = pool.submit(time_newcomers, server.port, start + 1, start + NEWCOMERS_UNTIL_SECONDS)
        sleep_until(end)
        cpu = server.cpu_seconds() - cpu_before
        results = attackers.results() if attackers else []
        sleep_until(end + PING_GRACE_SECONDS)
        return {"ping": pinger.worst(start, end), "pushes": pushes.result(), "header_only": header_only.result(),
                "newcomers": newcomers.result(), "cpu": cpu, "attackers": results}


def show_window(figures, baseline_pushes, cpu_goal):
    worst, asked, unanswered = figures["ping"]
    show("  worst ping round trip", worst, f"s ({unanswered} of {asked} unanswered)", PING_GOAL_SECONDS)
    newcomer, failed, count = figures["newcomers"]
    show("  a newcomer's login, at worst", newcomer, f"s ({failed} of {count} not logged in)",
         NEWCOMER_GOAL_SECONDS)
    closed_after, closed = figures["header_only"]
    show("  a header-only connection closed after", closed_after, "s" if closed else "s (still open)",
         HEADER_ONLY_GOAL_SECONDS)
    pushes = len(figures["pushes"])
    if baseline_pushes is None:
        inform(f"  table pushes in {ATTACK_SECONDS} s", pushes, "")
    else:
        # The table pushes in bursts; the goal is what came without attack up to a second before the end.
        on_time = sum(moment <= ATTACK_SECONDS - PUSH_LATENESS_SECONDS for moment in baseline_pushes)
        show(f"  table pushes in {ATTACK_SECONDS} s", pushes,
             f"(without attack {on_time} by {ATTACK_SECONDS - PUSH_LATENESS_SECONDS} s)", on_time, at_least=True)
    if cpu_goal is None:
        inform(f"  server CPU in the {ATTACK_SECONDS} s", figures["cpu"], "s, for information")
    else:
        show(f"  server CPU in the {ATTACK_SECONDS} s", figures["cpu"], "s", cpu_goal)


def baseline(build):
    print(f"Without attack, for {ATTACK_SECONDS} s:")
    with running(build) as server:
        pinger = Pinger(server.port)
        try:
            figures = watch_window(server, pinger, logged_in(server.port, "seated"))
        finally:
            pinger.stop()
    show_window(figures, None, None)
    if not figures["pushes"] or figures["pushes"][0] > ATTACK_SECONDS - PUSH_LATENESS_SECONDS:
        raise CouldNotRun("the seated guest got no pushes in time even without attack")
    return figures["pushes"]


ATTACKS = [("nobody", 1, "One client writes to nobody without pause", None),
           ("nobody", WRITERS, "Ten clients write to nobody without pause", TEN_WRITERS_CPU_GOAL_SECONDS),
           ("pings", 1, "One client asks for pings without pause, reading", None)]


def under_attack(build, kind, count, title, cpu_goal, baseline_pushes):
    print(f"{title}, for {ATTACK_SECONDS} s:")
    with running(build) as server:
        pinger = Pinger(server.port)
        try:
            table_guest = logged_in(server.port, "seated")
            attackers = Attackers(kind, count, server.port)
            figures = watch_window(server, pinger, table_guest, attackers)
        finally:
            pinger.stop()
    show_window(figures, baseline_pushes, cpu_goal)
    results = figures["attackers"]
    written = sum(result["written"] for result in results)
    inform("  the attackers wrote", written / 1e6, f"MB ({len(results)} of {count} reported)")
    for result in results if kind == "pings" else []:
        # Cutting the asker off ends its attack, and would let the figures above pass without showing anything.
        served = ATTACK_SECONDS if result["cut_after"] is None else result["cut_after"]
        show("  the asker, reading, kept its connection for", served,
             f"s (read {result['answers']} answers)", ATTACK_SECONDS, at_least=True)
    if written == 0:
        raise CouldNotRun("the attackers wrote nothing")


def log_in_in_batches(port, count):
    """As many guests as will log in, LOGIN_BATCH at a time so that few wait at once."""
    clients = []
    for first in range(0, count, LOGIN_BATCH):
        batch = []
        for number in range(first, min(first + LOGIN_BATCH, count)):
            try:
                batch.append(Client(port))
            except OSError:
                continue
            batch[-1].send(header() + login(f"holder{number}"))
        for client in batch:
            until = time.monotonic() + LOGIN_PATIENCE_SECONDS
            stanza = client.next_stanza(until)
            if stanza is not None and local(stanza) == "success":
                clients.append(client)
            else:
                client.close()
    return clients


def write_unfinished_stanzas(clients, until):
    """Each client's opening and a megabyte of text, with no end, until all is written or the server stops reading.
    Gives the bytes written, how many connections the server closed, and how many it stopped reading from."""
    stanza = memoryview(BIG_STANZA_OPENING + b"A" * BIG_STANZA_BYTES)
    offsets = {}
    closed = 0
    progress = time.monotonic()
    with selectors.DefaultSelector() as selector:
        for client in clients:
            client.socket.setblocking(False)
            selector.register(client.socket, selectors.EVENT_WRITE)
            offsets[client.socket] = 0
        while offsets and time.monotonic() < min(until, progress + HOLD_STALL_SECONDS):
            for key, _ in selector.select(min(until - time.monotonic(), 0.5)):
                connection = key.fileobj
                try:
                    offsets[connection] += connection.send(stanza[offsets[connection]:])
                    progress = time.monotonic()
                except BlockingIOError:
                    continue
                except OSError:
                    offsets[connection] = len(stanza)
                    closed += 1
                if offsets[connection] >= len(stanza):
                    selector.unregister(connection)
                    del offsets[connection]
    unfinished = len(offsets)
    return len(clients) * len(stanza) - sum(len(stanza) - offset for offset in offsets.values()), closed, unfinished


def connections_closed(clients):
    """Of those that the server has closed meanwhile, without waiting."""
    count = 0
    for client in clients:
        try:
            if client.socket.recv(READ_BYTES, socket.MSG_PEEK | socket.MSG_DONTWAIT) == b"":
                count += 1
        except BlockingIOError:
            pass
        except OSError:
            count += 1
    return count


def unfinished_stanzas(build):
    print(f"{HOLDERS} logged-in guests each hold an unfinished stanza of {BIG_STANZA_BYTES / 1e6:.0f} MB:")
    with running(build) as server:
        pinger = Pinger(server.port)
        start = time.monotonic()
        clients = []
        try:
            clients = log_in_in_batches(server.port, HOLDERS)
            if not clients:
                raise CouldNotRun("no holder could log in")
            written, cut_while_writing, unfinished = write_unfinished_stanzas(
                clients, time.monotonic() + HOLD_WRITE_SECONDS)
            time.sleep(HOLD_SECONDS)
            end = time.monotonic()
            alive = server.process.poll() is None
            peak = server.megabytes("VmHWM") if alive else float("inf")
            closed = connections_closed(clients)
            sleep_until(end + PING_GRACE_SECONDS)
            worst, asked, unanswered = pinger.worst(start, end)
        finally:
            pinger.stop()
            for client in clients:
                client.close()
    show("  the server's resident peak", peak, "MB" if alive else "MB (the server died)", RESIDENT_GOAL_MB)
    show("  worst ping round trip", worst, f"s ({unanswered} of {asked} unanswered)", PING_GOAL_SECONDS)
    inform("  guests logged in", len(clients), f"of {HOLDERS}")
    inform("  written", written / 1e6, f"MB ({unfinished} guests not all of theirs)")
    inform("  connections the server closed", cut_while_writing + closed, "")


def picture():
    return base64.b64encode(bytes(range(256)) * (PHOTO_BYTES // 256)).decode()


def store_picture(client):
    """The answer to storing a picture of PHOTO_BYTES, None if none came."""
    return client.ask("ulmek:game:vcards", f"<vcard><PHOTO><TYPE>png</TYPE><BINVAL>{picture()}</BINVAL></PHOTO>"
                      "</vcard>", patience=PHOTO_PATIENCE_SECONDS)


def holds_picture(answer):
    """Whether the answer to storing it is a success that holds the picture."""
    photo = picture()
    return answer is not None and answer.get("type") == "result" and any(
        element.text == photo for element in answer.iter() if local(element) == "BINVAL")


def big_photo(build):
    print(f"On an idle server, a picture of {PHOTO_BYTES >> 10} KB:")
    with running(build) as server:
        client = logged_in(server.port, "photographer")
        began = time.monotonic()
        answer = store_picture(client)
        took = time.monotonic() - began
        client.close()
    stored = holds_picture(answer)
    if answer is None:
        note = f"s (no answer in {PHOTO_PATIENCE_SECONDS} s)"
    else:
        note = "s" if stored else f"s (answered {answer.get('type')}, not stored)"
    show("  stored and answered in", took if stored else max(took, PHOTO_PATIENCE_SECONDS), note, PHOTO_GOAL_SECONDS)


def stream_errors(clients):
    return sum(b"stream:error" in client.kept for client in clients)


def wait_closed(clients, until):
    """The moment by which the last of them was closed, reading all that they get; None if one stays open."""
    for client in clients:
        while client.read(until - time.monotonic()) and time.monotonic() < until:
            pass
    return None if any(not client.closed for client in clients) else time.monotonic()


def after(start, moment, patience):
    """Seconds from the start to the moment, or the whole patience if the moment never came."""
    return patience if moment is None else moment - start


def refusals(build):
    print("Connections that the server turns away:")
    with running(build) as server:
        waiting = []
        try:
            opened = time.monotonic()
            for _ in range(WAITING_LOGINS):
                client = Client(server.port)
                client.send(header())
                waiting.append(client)
            # The server's header shows that it has counted the connection as waiting.
            for client in waiting:
                client.read(LOGIN_PATIENCE_SECONDS)
            if any(client.root is None for client in waiting):
                raise CouldNotRun("the server didn't answer the waiting connections' headers")
            turned_away = Client(server.port)
            asked = time.monotonic()
            turned_away.send(header() + login("turned-away"))
            away_closed = wait_closed([turned_away], asked + LOGIN_PATIENCE_SECONDS)
            turned_away.close()
            deadline_closed = wait_closed(waiting, opened + DEADLINE_PATIENCE_SECONDS)
        finally:
            for client in waiting:
                client.close()
        first = logged_in(server.port, "twice")
        second = logged_in(server.port, "twice")
        wait_closed([first], time.monotonic() + LOGIN_PATIENCE_SECONDS)
        conflict = b"conflict" in first.kept and b"stream:error" in first.kept
        first.close()
        second.close()
    show(f"  while {WAITING_LOGINS} wait to log in, closed after", after(asked, away_closed, LOGIN_PATIENCE_SECONDS),
         "s" if away_closed else "s (still open)", TURNED_AWAY_GOAL_SECONDS)
    show("    stream errors it received", stream_errors([turned_away]), "", 0)
    show("  at the login deadline, the last closed after", after(opened, deadline_closed, DEADLINE_PATIENCE_SECONDS),
         "s" if deadline_closed else "s (some still open)", HEADER_ONLY_GOAL_SECONDS)
    show("    stream errors they received", stream_errors(waiting), f"of {WAITING_LOGINS} connections", 0)
    show("  a second login: the first one's conflict", int(conflict), "stream errors", 1, at_least=True)


def open_connections(port, count, words=None):
    """As many of count connections as open, each of which writes the words, if any, and then nothing."""
    clients = []
    for _ in range(count):
        try:
            clients.append(Client(port))
        except OSError:
            continue
        if words:
            clients[-1].send(words)
    return clients


def until_closed(server, pinger, clients, opened):
    """Keeps the connections open until the server has closed the last of them, or DEADLINE_PATIENCE_SECONDS have
    passed, then times the newcomers of the NEWCOMERS_AFTER_SECONDS after that, with the pings of all that time."""
    last_closed = wait_closed(clients, opened + DEADLINE_PATIENCE_SECONDS)
    began = time.monotonic()
    newcomers = time_newcomers(server.port, began, began + NEWCOMERS_AFTER_SECONDS)
    end = time.monotonic()
    alive = server.process.poll() is None
    peak = server.megabytes("VmHWM") if alive else float("inf")
    out_of_files = Path(server.output.name).read_text().count("can't take new connections")
    sleep_until(end + PING_GRACE_SECONDS)
    return {"last_closed": last_closed, "closed": sum(client.closed for client in clients), "newcomers": newcomers,
            "ping": pinger.worst(opened, end), "alive": alive, "peak": peak, "out_of_files": out_of_files}


def show_closings(figures, clients, opened, tried):
    show("  closed by the server", figures["closed"], f"of {len(clients)} ({tried} tried to open)", len(clients),
         at_least=True)
    last_closed = figures["last_closed"]
    show("  the last closed after", after(opened, last_closed, DEADLINE_PATIENCE_SECONDS),
         "s" if last_closed else "s (some still open)", HEADER_ONLY_GOAL_SECONDS)
    worst, asked, unanswered = figures["ping"]
    show("  worst ping round trip", worst, f"s ({unanswered} of {asked} unanswered)", PING_GOAL_SECONDS)
    newcomer, failed, count = figures["newcomers"]
    show("  then a newcomer's login, at worst", newcomer, f"s ({failed} of {count} not logged in)",
         NEWCOMER_GOAL_SECONDS)


def hold_connections(build, count, what, words=None, meanwhile=lambda clients: None):
    """Opens the connections on a fresh server and keeps them until it has closed them all. Returns the figures of
    until_closed(), the connections, when they began to open, and what `meanwhile` found of them before that."""
    with running(build) as server:
        pinger = Pinger(server.port)
        clients = []
        try:
            opened = time.monotonic()
            clients = open_connections(server.port, count, words)
            if not clients:
                raise CouldNotRun(f"no {what} opened")
            found = meanwhile(clients)
            figures = until_closed(server, pinger, clients, opened)
        finally:
            pinger.stop()
            for client in clients:
                client.close()
    return figures, clients, opened, found


def idle_connections(build):
    print(f"{IDLE_CONNECTIONS} connections that send nothing, more than the server has files for:")
    figures, clients, opened, _ = hold_connections(build, IDLE_CONNECTIONS, "idle connection")
    inform("  spells in which the server was out of files", figures["out_of_files"], "")
    show_closings(figures, clients, opened, IDLE_CONNECTIONS)


def turned_away_at_once(clients):
    """Those turned away have heard nothing, not even the server's header, and so are closed and empty."""
    sleep_until(time.monotonic() + TURNED_AWAY_GOAL_SECONDS)
    return connections_closed(clients)


def unfinished_logins(build):
    print(f"{UNFINISHED_LOGINS} connections that send the header and the start of a login, and then nothing:")
    figures, clients, opened, turned_away = hold_connections(build, UNFINISHED_LOGINS, "unfinished login",
                                                             header() + UNFINISHED_LOGIN, turned_away_at_once)
    show(f"  turned away within {TURNED_AWAY_GOAL_SECONDS} s of the last opening", turned_away,
         f"of {len(clients)}", len(clients) - WAITING_LOGINS, at_least=True)
    show_closings(figures, clients, opened, UNFINISHED_LOGINS)
    show("  the server's resident peak", figures["peak"], "MB" if figures["alive"] else "MB (the server died)",
         RESIDENT_GOAL_MB)


def non_readers(build):
    print(f"{NON_READERS} guests ask for their own cards, picture and all, without pause, and never read, "
          f"for {ATTACK_SECONDS} s:")
    with running(build) as server:
        pinger = Pinger(server.port)
        try:
            attackers = Attackers("cards", NON_READERS, server.port)
            attackers.go()
            start = time.monotonic()
            newcomers = time_newcomers(server.port, start + 1, start + NEWCOMERS_UNTIL_SECONDS)
            sleep_until(start + ATTACK_SECONDS)
            results = attackers.results()
            end = time.monotonic()
            alive = server.process.poll() is None
            peak = server.megabytes("VmHWM") if alive else float("inf")
            sleep_until(end + PING_GRACE_SECONDS)
            worst, asked, unanswered = pinger.worst(start, end)
        finally:
            pinger.stop()
    cut = [result["cut_after"] for result in results if result["cut_after"] is not None]
    show("  the server's resident peak", peak, "MB" if alive else "MB (the server died)", RESIDENT_GOAL_MB)
    show(f"  closed by the server in the {ATTACK_SECONDS} s", len(cut), f"of {NON_READERS} ({len(results)} reported)"
         + (f", the last after {max(cut):.2f} s" if cut else ""), NON_READERS, at_least=True)
    show("  worst ping round trip", worst, f"s ({unanswered} of {asked} unanswered)", PING_GOAL_SECONDS)
    newcomer, failed, count = newcomers
    show("  a newcomer's login, at worst", newcomer, f"s ({failed} of {count} not logged in)", NEWCOMER_GOAL_SECONDS)
    written = sum(result["written"] for result in results)
    inform("  they wrote", written / 1e6, "MB")
    if written == 0:
        raise CouldNotRun("the guests who don't read asked for nothing")


SCENARIOS = [idle_connections, unfinished_logins, unfinished_stanzas, non_readers, big_photo, refusals]


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    if not (Path(build) / "vexlo-server").exists():
        raise SystemExit(f"There is no {build}/vexlo-server: build the release preset first.")
    # The idle connections, the 900 holders and the watchers need more than the usual 1024 descriptors here.
    _, most = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (most, most))

    failures = []

    def attempt(scenario, *arguments):
        try:
            return scenario(*arguments)
        except CouldNotRun as reason:
            failures.append(str(reason))
            print(f"  could not run: {reason}", flush=True)
            return None

    baseline_pushes = attempt(baseline, build)
    for kind, count, title, cpu_goal in ATTACKS:
        attempt(under_attack, build, kind, count, title, cpu_goal, baseline_pushes)
    for scenario in SCENARIOS:
        attempt(scenario, build)
    if failures:
        raise SystemExit(f"{len(failures)} of {1 + len(ATTACKS) + len(SCENARIOS)} scenarios could not run.")


if __name__ == "__main__":
    main()
