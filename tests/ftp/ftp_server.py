#!/usr/bin/python3
"""FTP peer of the FTP tests: a pyftpdlib server on one loopback address.
Prints "READY <port>" once it listens and "CMD <line>" for every command it
receives (a password as "***"). Modes make it misbehave on purpose."""

import argparse
import logging
import os
import sys

from pyftpdlib import handlers
from pyftpdlib.authorizers import AuthenticationFailed, DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

# Long enough to be sent as multi-line replies, with lines that only look
# like the end of one.
BANNER = ("Velkor test server, multi-line greeting\r\n"
          "220-this line does not end the reply\r\n"
          "230 neither does this one, it has another code\r\n"
          " 220 nor this one, it starts with a blank")
LOGIN_MESSAGE = ("Welcome, this login message is long enough to come in several lines\r\n"
                 "230-still the same reply")


def hostile_lines(size):
    """A listing no honest server sends."""
    entry = "-rw-r--r--   1 owner    group    %s Dec 14 09:00 %s"
    return [
        entry % (size, "../evil.csv"),
        entry % (size, "a\\b.csv"),
        entry % (size, "cr\rname.csv"),
        entry % (size, "x" * 296 + ".csv"),
        "-rw-r--r--   1 owner    group    %s Dec 14 09:00 %s" % (size, "y" * 5000 + ".csv"),
        entry % (size, "<b>markup<b>.csv"),
        entry % ("99999999999999999999", "huge.csv"),
        entry % (5, "liar.csv"),
        "lrwxrwxrwx   1 owner    group    11 Dec 14 09:00 passwd.csv -> /etc/passwd",
        "this line is not a listing entry at all",
    ]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--address", required=True)
    ap.add_argument("--root", required=True)
    ap.add_argument("--user", default="engineer")
    ap.add_argument("--password", default="secret")
    ap.add_argument("--perm", default="elr")
    ap.add_argument("--mode", default="normal",
                    choices=["normal", "stall", "drop", "hostile", "biglisting"])
    ap.add_argument("--masquerade", help="address named in every PASV reply")
    ap.add_argument("--deny-text", help="reply text of a refused login")
    ap.add_argument("--serve", help="hostile mode: the file sent for every RETR")
    args = ap.parse_args()

    logging.getLogger("pyftpdlib").addHandler(logging.NullHandler())
    logging.getLogger("pyftpdlib").setLevel(logging.CRITICAL)
    logging.getLogger("pyftpdlib").propagate = False

    class Authorizer(DummyAuthorizer):
        def validate_authentication(self, username, password, handler):
            if args.deny_text and not (username == args.user and password == args.password):
                raise AuthenticationFailed(args.deny_text)
            DummyAuthorizer.validate_authentication(self, username, password, handler)

    authorizer = Authorizer()
    authorizer.add_user(args.user, args.password, args.root, perm=args.perm)

    class Handler(FTPHandler):
        def pre_process_command(self, line, cmd, arg):
            shown = "PASS ***" if cmd == "PASS" else line
            print("CMD " + repr(shown), flush=True)
            FTPHandler.pre_process_command(self, line, cmd, arg)

    Handler.authorizer = authorizer
    Handler.banner = BANNER
    Handler.auth_failed_timeout = 0.05
    Handler.permit_foreign_addresses = False
    if args.masquerade:
        Handler.masquerade_address = args.masquerade

    if args.mode in ("stall", "drop"):
        # About 1 kB per second: the first chunk comes, then the transfer crawls.
        class SlowDTP(ThrottledDTPHandler):
            write_limit = 1024
            ac_out_buffer_size = 1024
        handlers.FileProducer.buffer_size = 1024
        Handler.dtp_handler = SlowDTP

    if args.mode == "drop":
        class DropHandler(Handler):
            def ftp_RETR(self, file):
                Handler.ftp_RETR(self, file)
                self.ioloop.call_later(0.5, self.close)
        Handler = DropHandler  # noqa: N806

    if args.mode in ("hostile", "biglisting"):
        served = args.serve

        class OddFS(AbstractedFS):
            def validpath(self, path):
                return True

            def format_list(self, basedir, listing, ignore_err=True):
                if args.mode == "biglisting":
                    for i in range(60000):
                        yield ("-rw-r--r--   1 owner    group    10 Dec 14 09:00 file%05d.csv\r\n"
                               % i).encode("utf8")
                    return
                size = os.path.getsize(served) if served else 0
                for line in hostile_lines(size):
                    yield (line + "\r\n").encode("utf8")

            def open(self, filename, mode):
                return open(served, mode)

        Handler.abstracted_fs = OddFS
        Handler.msg_login = "Login successful."
    else:
        Handler.msg_login = LOGIN_MESSAGE

    server = FTPServer((args.address, 0), Handler)
    print("READY %d" % server.address[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    sys.exit(main())
