import os
import shutil
import subprocess

import pytest


@pytest.fixture(scope="session")
def cli():
    """Runs the command-line tool built next to the package: stdout of `qelcnv-cli ARGS` on `stdin`."""
    path = os.environ.get("QELCNV_CLI") or shutil.which("qelcnv-cli")
    if not path:
        pytest.skip("qelcnv-cli is not built (libcsv-dev missing)")

    def run(args, stdin):
        done = subprocess.run([path, *args], input=stdin, capture_output=True, text=True,
                              env={**os.environ, "LC_ALL": "C"})
        return done.stdout

    return run

