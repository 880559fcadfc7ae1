function [y1,y2,y3,y4]=feval(fun,varargin)
switch fun
  case 'feval'
    [y1,y2,y3,y4]=feval(varargin{:});
  case 'faraway'
    y1=faraway(varargin{:});
  case 'helper'
    y1=helper(varargin{:});
  otherwise
    error([fun '.m was not compiled. Add "%# call ' fun '" to the program.']);
end
