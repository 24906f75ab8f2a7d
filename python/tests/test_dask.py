import dask
import dask.dataframe as dd
import numpy as np
import pandas as pd
import pytest

import qelcnv.dask
import qelcnv.pandas

TARGETS = ["Si %", "Fe ppm", "Al g/l", "MgO ppm"]


def rock_frame(rows):
    rng = np.random.default_rng(11)
    frame = pd.DataFrame({
        "SiO2 %": rng.uniform(40, 78, rows),
        "Fe2O3 %": rng.uniform(0, 15, rows),
        "Al2O3 %": rng.uniform(10, 20, rows),
        "Mg ppm": rng.uniform(0, 5e4, rows),
    })
    frame.loc[::997, "Fe2O3 %"] = np.nan
    return frame


@pytest.mark.parametrize("digits, weights", [(None, "built-in"), (2, "built-in"), (None, "2021")])
def test_local_scheduler_equals_pandas(digits, weights):
    frame = rock_frame(2000)
    ddf = qelcnv.dask.convert_frame(dd.from_pandas(frame, npartitions=4), TARGETS, digits=digits, errors="ignore",
                                    weights=weights)
    assert list(ddf.columns) == list(frame.columns) + TARGETS
    expected = qelcnv.pandas.convert_frame(frame, TARGETS, digits=digits, errors="ignore", weights=weights)
    with dask.config.set(scheduler="threads"):
        pd.testing.assert_frame_equal(ddf.compute(), expected, check_exact=True)


@pytest.mark.parametrize("to, weights, error", [
    ("Na %", "built-in", qelcnv.ConversionError), ("Si %", "1999", ValueError),
])
def test_labels_and_weights_checked_at_once(to, weights, error):
    with pytest.raises(error):
        qelcnv.dask.convert_frame(dd.from_pandas(rock_frame(10), npartitions=1), to, weights=weights)


@pytest.mark.filterwarnings("ignore::DeprecationWarning")  # tornado's, from distributed
def test_distributed_cluster_equals_pandas():
    distributed = pytest.importorskip("distributed")
    frame = rock_frame(200_000)
    # The 2021 weights give other numbers: the workers' engines must use them too.
    expected = qelcnv.pandas.convert_frame(frame, TARGETS, errors="ignore", weights="2021")
    assert not expected.equals(qelcnv.pandas.convert_frame(frame, TARGETS, errors="ignore"))
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster, distributed.Client(cluster) as client:
        ddf = dd.from_pandas(frame, npartitions=8)
        lazy = qelcnv.dask.convert_frame(ddf, TARGETS, errors="ignore", weights="2021")
        result = client.compute(lazy).result(timeout=50)
    pd.testing.assert_frame_equal(result, expected, check_exact=True)
