"""A local SMTP server for tests of the mail client.

Listens on 127.0.0.1 (aiosmtpd), optionally with STARTTLS and a login, and
writes every message it accepts into the mailbox folder as message-<n>/:
raw.eml (the bytes received), envelope.txt ("from:", "to:", "login:", "tls:"
lines), headers.txt (decoded From, To, Reply-To, Subject, Date, X-Mailer)
and part-<k>.txt ("type:", "filename:") with part-<k>.data (the decoded
payload) for each leaf part. Prints "ready <port>" when it accepts
connections and stops when its standard input closes.

With --misbehave it is a plain server (no TLS, no login) that fails a client
on purpose: "silent" takes the connection and never says anything;
"stall-data" answers up to DATA and then stops reading; "no-final-reply"
reads the whole message and never answers it; "no-quit-reply" takes the
message (written to the mailbox as raw.eml and envelope.txt) and never
answers QUIT.
"""

import argparse
import email
import threading
import time
import email.policy
import os
import socket
import ssl
import sys
import tempfile

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


class Mailbox:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        work = tempfile.mkdtemp(dir=self.folder, prefix=".incoming-")
        raw = envelope.original_content or envelope.content
        with open(os.path.join(work, "raw.eml"), "wb") as out:
            out.write(raw)
        login = ""
        if session.auth_data is not None and isinstance(session.auth_data, LoginPassword):
            login = session.auth_data.login.decode()
        with open(os.path.join(work, "envelope.txt"), "w", encoding="utf-8") as out:
            out.write("from: %s\n" % envelope.mail_from)
            for to in envelope.rcpt_tos:
                out.write("to: %s\n" % to)
            out.write("login: %s\n" % login)
            out.write("tls: %s\n" % ("yes" if session.ssl is not None else "no"))
        message = email.message_from_bytes(raw, policy=email.policy.default)
        with open(os.path.join(work, "headers.txt"), "w", encoding="utf-8") as out:
            for name in ("From", "To", "Reply-To", "Subject", "Date", "X-Mailer", "MIME-Version"):
                for value in message.get_all(name, []):
                    out.write("%s: %s\n" % (name, str(value)))
        index = 0
        for part in message.walk():
            if part.is_multipart():
                continue
            index += 1
            with open(os.path.join(work, "part-%d.txt" % index), "w", encoding="utf-8") as out:
                out.write("type: %s\n" % part.get_content_type())
                out.write("filename: %s\n" % (part.get_filename() or ""))
            with open(os.path.join(work, "part-%d.data" % index), "wb") as out:
                out.write(part.get_payload(decode=True) or b"")
        os.rename(work, os.path.join(self.folder, "message-%d" % self.count))
        return "250 Message accepted"


def misbehaving_server(mode, mailbox):
    """A listening socket and the thread that serves each connection as the mode says."""
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    # A small receive buffer: a client's upload fills it soon once nothing reads.
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
    listener.bind(("127.0.0.1", 0))
    listener.listen(8)
    count = [0]
    held = []

    def serve(connection):
        held.append(connection)
        if mode == "silent":
            return
        reader = connection.makefile("rb")

        def say(line):
            connection.sendall(line.encode() + b"\r\n")

        say("220 localhost misbehaving test server")
        envelope = []
        while True:
            line = reader.readline()
            if not line:
                return
            command = line.decode(errors="replace").strip()
            verb = command.split(" ")[0].upper()
            if verb in ("EHLO", "HELO"):
                connection.sendall(b"250-localhost\r\n250 8BITMIME\r\n")
            elif verb in ("MAIL", "RCPT"):
                envelope.append(command)
                say("250 OK")
            elif verb == "DATA":
                say("354 End data with <CR><LF>.<CR><LF>")
                if mode == "stall-data":
                    return
                data = b""
                while not data.endswith(b"\r\n.\r\n"):
                    part = reader.readline()
                    if not part:
                        return
                    data += part
                if mode == "no-final-reply":
                    return
                count[0] += 1
                work = tempfile.mkdtemp(dir=mailbox, prefix=".incoming-")
                with open(os.path.join(work, "raw.eml"), "wb") as out:
                    out.write(data[:-5])
                with open(os.path.join(work, "envelope.txt"), "w") as out:
                    for entry in envelope:
                        out.write(entry + "\n")
                os.rename(work, os.path.join(mailbox, "message-%d" % count[0]))
                say("250 Message accepted")
            elif verb == "QUIT":
                if mode == "no-quit-reply":
                    return
                say("221 Bye")
                connection.close()
                return
            elif verb == "RSET" or verb == "NOOP":
                say("250 OK")
            else:
                say("502 Not implemented")

    def accept_loop():
        while True:
            try:
                connection, _ = listener.accept()
            except OSError:
                return
            threading.Thread(target=serve, args=(connection,), daemon=True).start()

    threading.Thread(target=accept_loop, daemon=True).start()
    return listener


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mailbox")
    parser.add_argument("--certificate")
    parser.add_argument("--key")
    parser.add_argument("--require-starttls", action="store_true")
    parser.add_argument("--max-tls", choices=["1.2", "1.3"])
    parser.add_argument("--user")
    parser.add_argument("--password")
    parser.add_argument("--misbehave", choices=["silent", "stall-data", "no-final-reply", "no-quit-reply"])
    options = parser.parse_args()

    if options.misbehave:
        listener = misbehaving_server(options.misbehave, options.mailbox)
        print("ready %d" % listener.getsockname()[1], flush=True)
        try:
            sys.stdin.read()
        finally:
            listener.close()
        return

    parameters = {}
    if options.certificate:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(options.certificate, options.key)
        if options.max_tls == "1.2":
            context.maximum_version = ssl.TLSVersion.TLSv1_2
        parameters["tls_context"] = context
        parameters["require_starttls"] = options.require_starttls
    if options.user:

        def authenticator(server, session, envelope, mechanism, auth_data):
            good = (
                isinstance(auth_data, LoginPassword)
                and auth_data.login.decode() == options.user
                and auth_data.password.decode() == options.password
            )
            return AuthResult(success=good, handled=False, auth_data=auth_data if good else None)

        parameters["authenticator"] = authenticator
        parameters["auth_required"] = True
        parameters["auth_require_tls"] = bool(options.certificate)

    handler = Mailbox(options.mailbox)
    for attempt in range(5):
        port = free_port()
        controller = Controller(handler, hostname="127.0.0.1", port=port, **parameters)
        try:
            controller.start()
            break
        except Exception:
            if attempt == 4:
                raise
    print("ready %d" % port, flush=True)
    try:
        sys.stdin.read()
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
