/*
 * Prototypes for feval: for each output count from one to four there is a form with no input, one
 * with fun, and one with fun plus varargin. One-output forms return the result. The others take
 * the i_o_t tag and write y1 onward through Mr references.
 */
#ifndef __feval_h
#define __feval_h

M<double> feval();
M<double> feval(M<double> fun);
M<double> feval(M<double> fun, M< M<double> > varargin);
M<double> feval(i_o_t, Mr<double> y1__o, Mr<double> y2__o);
M<double> feval(M<double> fun, i_o_t, Mr<double> y1__o, Mr<double> y2__o);
M<double> feval(M<double> fun, M< M<double> > varargin, i_o_t, Mr<double> y1__o, Mr<double> y2__o);
M<double> feval(i_o_t, Mr<double> y1__o, Mr<double> y2__o, Mr<double> y3__o);
M<double> feval(M<double> fun, i_o_t, Mr<double> y1__o, Mr<double> y2__o, Mr<double> y3__o);
M<double> feval(M<double> fun, M< M<double> > varargin, i_o_t, Mr<double> y1__o, Mr<double> y2__o, Mr<double> y3__o);
M<double> feval(i_o_t, Mr<double> y1__o, Mr<double> y2__o, Mr<double> y3__o, Mr<double> y4__o);
M<double> feval(M<double> fun, i_o_t, Mr<double> y1__o, Mr<double> y2__o, Mr<double> y3__o, Mr<double> y4__o);
M<double> feval(M<double> fun, M< M<double> > varargin, i_o_t, Mr<double> y1__o, Mr<double> y2__o, Mr<double> y3__o, Mr<double> y4__o);

#endif // __feval_h

