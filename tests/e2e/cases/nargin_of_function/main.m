function main
%#call three_in two_out
disp(nargin('three_in'))
disp(nargout('three_in'))
disp(nargin('two_out'))
disp(nargout('two_out'))
