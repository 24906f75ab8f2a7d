import warnings

import numpy as np
import pandas as pd
import pytest

import qelcnv
import qelcnv.pandas


@pytest.fixture
def frame():
    return pd.DataFrame({
        "Sample": ["s1", "s2", "s3", "s4", "s5"],
        "Fe2O3 %": ["12.1", "n.d.", "2.6", "<0.1", None],
        "Ba ppm": [139.0, 474.0, np.nan, 608.0, 10.0],
    }, index=["r1", "r2", "r3", "r4", "r5"])


def test_appends_targets_and_leaves_the_frame(frame):
    before = frame.copy()
    with warnings.catch_warnings(record=True):
        warnings.simplefilter("always")
        result = qelcnv.pandas.convert_frame(frame, ["Fe ppm", "BaO %"])
    pd.testing.assert_frame_equal(frame, before)
    assert list(result.columns) == list(frame.columns) + ["Fe ppm", "BaO %"]
    assert result["Fe ppm"].dtype == np.float64
    np.testing.assert_array_equal(result["Fe ppm"], qelcnv.convert(frame["Fe2O3 %"].tolist(), "Fe2O3 %", "Fe ppm"))
    np.testing.assert_array_equal(result["BaO %"], qelcnv.convert(frame["Ba ppm"].to_numpy(), "Ba ppm", "BaO %"))


def test_one_warning_per_target_with_count_and_rows(frame):
    with pytest.warns(qelcnv.ConversionWarning) as caught:
        qelcnv.pandas.convert_frame(frame, ["Fe ppm", "Fe2O3 ppm", "BaO %"])
    messages = [str(w.message) for w in caught if issubclass(w.category, qelcnv.ConversionWarning)]
    assert len(messages) == 3
    assert "Fe ppm: 3 cell(s)" in messages[0] and "'r2', 'r4', 'r5'" in messages[0]
    assert "BaO %: 1 cell(s)" in messages[2] and "'r3'" in messages[2]


def test_raise_at_the_first_failed_cell(frame):
    with pytest.raises(qelcnv.ConversionError) as caught:
        qelcnv.pandas.convert_frame(frame, "Fe ppm", errors="raise")
    assert "'r2'" in str(caught.value) and '"n.d." is not a number' in str(caught.value)
    assert [f.code for f in caught.value.findings if f.severity == "error"] == ["not-a-number"]


@pytest.mark.parametrize("to, source, column", [
    ("Fe ppm", None, "Fe2O3 %"),
    ("BaO %", None, "Ba ppm"),
    ("Fe ppm", "Fe2O3 %", "Fe2O3 %"),
    ("Fe ppm", "Fe2O3   %", "Fe2O3 %"),
])
def test_source_column(frame, to, source, column):
    assert qelcnv.pandas.plan(frame.columns, to, source) == [(to, column)]


@pytest.mark.parametrize("to, source", [("Si %", None), ("Fe ppm", "SiO2 %"), ("Fe PPM", None), ("Fe ppm", "Fe2O3")])
def test_targets_without_a_source(frame, to, source):
    with pytest.raises(qelcnv.ConversionError):
        qelcnv.pandas.convert_frame(frame, to, source=source)


def test_errors_argument(frame):
    with pytest.raises(ValueError):
        qelcnv.pandas.convert_frame(frame, "Fe ppm", errors="loud")
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        qelcnv.pandas.convert_frame(frame, "Fe ppm", errors="ignore")
