// The numeric builtins of signals, grids, special matrices, matrix functions,
// histograms and cells of blocks. Included by fns.h; the calling conventions
// are those described there.
#pragma once

// ---- Fourier transforms on FFTW (fns/fourier.cpp) ----
// fft(x, n, dim): n = [] keeps the length; results are complex unless every
// imaginary part is zero.
Mat fft(const Mat& x); Mat fft(const Mat& x, const Mat& n); Mat fft(const Mat& x, const Mat& n, const Mat& dim);
Mat ifft(const Mat& x);
Mat ifft(const Mat& x, const Mat& n);
Mat ifft(const Mat& x, const Mat& n, const Mat& dim);
Mat fft2(const Mat& x); Mat fft2(const Mat& x, const Mat& m, const Mat& n);
Mat ifft2(const Mat& x); Mat ifft2(const Mat& x, const Mat& m, const Mat& n);
Mat fftshift(const Mat& x); Mat fftshift(const Mat& x, const Mat& dim);
Mat ifftshift(const Mat& x); Mat ifftshift(const Mat& x, const Mat& dim);

// ---- convolution and filtering (fns/signal.cpp) ----
// The shapes are "full", "same" and "valid"; filter(b, a, x, si, dim) starts
// from the state si and gives the final state as a second output.
Mat conv(const Mat& a, const Mat& b); Mat conv(const Mat& a, const Mat& b, const Mat& shape);
// conv2(a, b, shape) and the separable conv2(v1, v2, m, shape).
Mat conv2(const Mat& a, const Mat& b); Mat conv2(const Mat& a, const Mat& b, const Mat& c);
Mat conv2(const Mat& v1, const Mat& v2, const Mat& m, const Mat& shape);
Mat deconv(const Mat& y, const Mat& a);
void deconv(const Mat& y, const Mat& a, i_o_t, Mat& b, Mat& r);
Mat filter(const Mat& b, const Mat& a, const Mat& x);
Mat filter(const Mat& b, const Mat& a, const Mat& x, const Mat& si);
Mat filter(const Mat& b, const Mat& a, const Mat& x, const Mat& si, const Mat& dim);
void filter(const Mat& b, const Mat& a, const Mat& x, i_o_t, Mat& y, Mat& zf);
void filter(const Mat& b, const Mat& a, const Mat& x, const Mat& si, i_o_t, Mat& y, Mat& zf);
void filter(const Mat& b, const Mat& a, const Mat& x, const Mat& si, const Mat& dim, i_o_t, Mat& y, Mat& zf);
Mat filter2(const Mat& b, const Mat& x); Mat filter2(const Mat& b, const Mat& x, const Mat& shape);

// ---- integrals and fits (fns/poly.cpp) ----
// cumtrapz(y), cumtrapz(x, y), cumtrapz(y, dim) and cumtrapz(x, y, dim).
Mat cumtrapz(const Mat& y); Mat cumtrapz(const Mat& x, const Mat& y);
Mat cumtrapz(const Mat& x, const Mat& y, const Mat& dim);

// [p, S] = polyfit(x, y, n) and [p, S, mu] (x centred and scaled by mu): S
// is M's structure of the fit, with the fields yf, X, R, C, df and normr.
void polyfit(const Mat& x, const Mat& y, const Mat& n, i_o_t, Mat& p, Mat& s);
void polyfit(const Mat& x, const Mat& y, const Mat& n, i_o_t, Mat& p, Mat& s, Mat& mu);
// polyval(p, x, S, mu): at (x - mu(1)) / mu(2); S (or []) is not needed for the values.
Mat polyval(const Mat& p, const Mat& x, const Mat& s, const Mat& mu);

// ---- interpolation (fns/interp.cpp, fns/interp2.cpp) ----
Mat spline(const Mat& x, const Mat& y, const Mat& xi);
Mat pchip(const Mat& x, const Mat& y, const Mat& xi);
// interp2(z, xi, yi) and interp2(x, y, z, xi, yi), then "linear" or
// "nearest" and the value outside the grid (NA when not given).
Mat interp2(const Mat& z, const Mat& xi, const Mat& yi);
Mat interp2(const Mat& z, const Mat& xi, const Mat& yi, const Mat& method);
Mat interp2(const Mat& x, const Mat& y, const Mat& z, const Mat& xi, const Mat& yi);
Mat interp2(const Mat& x, const Mat& y, const Mat& z, const Mat& xi, const Mat& yi, const Mat& method);
Mat interp2(const Mat& x, const Mat& y, const Mat& z, const Mat& xi, const Mat& yi, const Mat& method,
            const Mat& extrap);

// ---- special matrices and grids (fns/specmat.cpp) ----
Mat toeplitz(const Mat& c); Mat toeplitz(const Mat& c, const Mat& r);
Mat hankel(const Mat& c); Mat hankel(const Mat& c, const Mat& r);
Mat vander(const Mat& c); Mat vander(const Mat& c, const Mat& n);
Mat hilb(const Mat& n);
Mat pascal(const Mat& n); Mat pascal(const Mat& n, const Mat& t);
Mat ndgrid(const Mat& x); Mat ndgrid(const Mat& x, const Mat& y);
void ndgrid(const Mat& x, i_o_t, Mat& X, Mat& Y);
void ndgrid(const Mat& x, const Mat& y, i_o_t, Mat& X, Mat& Y);
Mat perms(const Mat& v);

// ---- number theory and special functions (fns/numtheory.cpp, fns/elfun.cpp) ----
Mat factor(const Mat& q);
void factor(const Mat& q, i_o_t, Mat& pf, Mat& n);
Mat gammaln(const Mat& x);
Mat beta(const Mat& a, const Mat& b);
Mat betaln(const Mat& a, const Mat& b);
Mat erfinv(const Mat& x);

// ---- functions of matrices (fns/matfun.cpp) ----
Mat expm(const Mat& a);
Mat sqrtm(const Mat& a);
Mat logm(const Mat& a);
Mat null(const Mat& a); Mat null(const Mat& a, const Mat& tol);
Mat orth(const Mat& a); Mat orth(const Mat& a, const Mat& tol);
Mat cond(const Mat& a); Mat cond(const Mat& a, const Mat& p);
Mat condest(const Mat& a);  // the 1-norm condition number

// ---- running extremes (fns/sorting.cpp) ----
Mat cummax(const Mat& x); Mat cummax(const Mat& x, const Mat& dim);
void cummax(const Mat& x, i_o_t, Mat& w, Mat& iw);
void cummax(const Mat& x, const Mat& dim, i_o_t, Mat& w, Mat& iw);
Mat cummin(const Mat& x); Mat cummin(const Mat& x, const Mat& dim);
void cummin(const Mat& x, i_o_t, Mat& w, Mat& iw);
void cummin(const Mat& x, const Mat& dim, i_o_t, Mat& w, Mat& iw);

// ---- histograms and sums by subscript (fns/histograms.cpp) ----
Mat histc(const Mat& x, const Mat& edges); Mat histc(const Mat& x, const Mat& edges, const Mat& dim);
void histc(const Mat& x, const Mat& edges, i_o_t, Mat& n, Mat& idx);
void histc(const Mat& x, const Mat& edges, const Mat& dim, i_o_t, Mat& n, Mat& idx);
// [nn, xx] = hist(y, bins, norm): bins a count or the centres.
Mat hist(const Mat& y);
Mat hist(const Mat& y, const Mat& bins);
Mat hist(const Mat& y, const Mat& bins, const Mat& norm);
void hist(const Mat& y, i_o_t, Mat& nn, Mat& xx);
void hist(const Mat& y, const Mat& bins, i_o_t, Mat& nn, Mat& xx);
void hist(const Mat& y, const Mat& bins, const Mat& norm, i_o_t, Mat& nn, Mat& xx);
// accumarray(subs, vals, sz, [], fillval): sums only (the function must be []).
Mat accumarray(const Mat& subs, const Mat& vals);
Mat accumarray(const Mat& subs, const Mat& vals, const Mat& sz);
Mat accumarray(const Mat& subs, const Mat& vals, const Mat& sz, const Mat& func);
Mat accumarray(const Mat& subs, const Mat& vals, const Mat& sz, const Mat& func, const Mat& fillval);

// ---- cells of blocks and shapes (fns/cellmat.cpp) ----
Mat cell2mat(const Cell& c); Mat cell2mat(const Mat& x);
Cell mat2cell(const Mat& a, const Mat& r); Cell mat2cell(const Mat& a, const Mat& r, const Mat& c);
Cell num2cell(const Mat& x, const Mat& dims);
Mat squeeze(const Mat& x); Cell squeeze(const Cell& x);
// [err, a, b, c] = common_size(a, b, c): 1x1 arguments grown to the others' size.
Mat common_size(const Mat& a, const Mat& b); Mat common_size(const Mat& a, const Mat& b, const Mat& c);
void common_size(const Mat& a, const Mat& b, i_o_t, Mat& err, Mat& ya);
void common_size(const Mat& a, const Mat& b, i_o_t, Mat& err, Mat& ya, Mat& yb);
void common_size(const Mat& a, const Mat& b, const Mat& c, i_o_t, Mat& err, Mat& ya);
void common_size(const Mat& a, const Mat& b, const Mat& c, i_o_t, Mat& err, Mat& ya, Mat& yb);
void common_size(const Mat& a, const Mat& b, const Mat& c, i_o_t, Mat& err, Mat& ya, Mat& yb, Mat& yc);
